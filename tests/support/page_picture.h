#pragma once
// A printed page read back as a grey picture, rendered from its PDF by poppler's pdftoppm.
#include <filesystem>
#include <optional>
#include <vector>

struct Greymap {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// The first page at the resolution; written beside the PDF. Empty when it cannot be rendered.
std::optional<Greymap> RenderPage(const std::filesystem::path& pdf, int dotsPerInch);
