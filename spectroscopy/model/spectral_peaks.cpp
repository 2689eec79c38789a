#include "spectroscopy/model/spectral_peaks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/numbers/number_text.h"

namespace {

bool IsPlainNumber(std::string_view text) {
  if (text.size() >= PeakNumberTextLimit) return false;
  std::size_t i = text.starts_with('-') ? 1 : 0;
  bool digit = false;
  bool dot = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  return digit && std::isfinite(static_cast<float>(ReadLeadingReal(text)));
}

}  // namespace

std::optional<std::string> FirstPeakTextNotANumber(std::string_view line) {
  std::string_view scanned = line.substr(0, PeakLineScanLimit);
  scanned = scanned.substr(0, scanned.find('\n'));
  std::size_t start = 0;
  while (start < scanned.size()) {
    const std::size_t end = std::min(scanned.find(' ', start), scanned.size());
    const std::string_view word = scanned.substr(start, end - start);
    if (!word.empty() && !IsPlainNumber(word)) return std::string(word);
    start = end + 1;
  }
  return std::nullopt;
}

std::vector<float> ReadPeakList(std::string_view line, bool positiveOnly) {
  std::vector<float> peaks;
  std::string number;
  auto close = [&] {
    if (number.empty()) return;
    const float value = static_cast<float>(ReadLeadingReal(number));
    if (!positiveOnly || value > 0) peaks.push_back(value);
    number.clear();
  };
  const std::string_view scanned = line.substr(0, PeakLineScanLimit);
  for (const char c : scanned) {
    if (c == '\n') return peaks;
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
      number += c;
      if (number.size() >= PeakNumberTextLimit) return peaks;
    } else if (c == ' ') {
      close();
    }
    if (peaks.size() >= PeakListLimit) return peaks;
  }
  close();
  if (peaks.size() > PeakListLimit) peaks.resize(PeakListLimit);
  return peaks;
}
