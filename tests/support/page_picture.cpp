#include "tests/support/page_picture.h"

#include <chrono>
#include <fstream>
#include <string>

#include "platform/services/child_process.h"

std::optional<Greymap> RenderPage(const std::filesystem::path& pdf, int dotsPerInch) {
  using namespace std::chrono_literals;
  const std::filesystem::path stem = pdf.parent_path() / (pdf.stem().string() + "-page");
  const ProgramRun run = RunProgram(
      {"pdftoppm", "-gray", "-r", std::to_string(dotsPerInch), "-singlefile", pdf.string(), stem.string()}, 30s);
  if (!run.finished || run.exitCode != 0) return std::nullopt;
  std::ifstream file(stem.string() + ".pgm", std::ios::binary);
  std::string magic;
  int maximum = 0;
  Greymap map;
  file >> magic >> map.width >> map.height >> maximum;
  file.get();
  if (magic != "P5" || maximum != 255) return std::nullopt;
  map.pixels.resize(static_cast<size_t>(map.width) * static_cast<size_t>(map.height));
  file.read(reinterpret_cast<char*>(map.pixels.data()), static_cast<std::streamsize>(map.pixels.size()));
  return map;
}
