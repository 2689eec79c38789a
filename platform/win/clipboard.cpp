#include "platform/win/clipboard.h"

#include "platform/services/charset.h"

namespace {

// Each line break, LF, CR LF or a lone CR, as `lineBreak`.
std::string WithLineBreaks(const std::string& text, const char* lineBreak) {
  std::string out;
  out.reserve(text.size());
  for (size_t index = 0; index < text.size(); ++index) {
    if (text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n') ++index;
    if (text[index] == '\r' || text[index] == '\n') {
      out += lineBreak;
    } else {
      out += text[index];
    }
  }
  return out;
}

}  // namespace

void PutSharedText(SharedText which, const std::string& text) {
  if (Backend* backend = CurrentBackend()) backend->SetSharedText(which, Utf8FromCp1252(WithLineBreaks(text, "\n")));
}

TakenText TakeSharedText(SharedText which) {
  Backend* backend = CurrentBackend();
  if (backend == nullptr) return {};
  const Cp1252Kept kept = Cp1252KeepingWhatFits(backend->GetSharedText(which));
  return TakenText{WithLineBreaks(kept.text, "\r\n"), kept.leftOut};
}
