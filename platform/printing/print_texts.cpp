#include "platform/printing/print_texts.h"

// One pass over the text, so that a %1 or %2 inside a value stays as it is.
std::string FilledPrintText(std::string text, const std::string& first, const std::string& second) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      filled += text[i + 1] == '1' ? first : second;
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
