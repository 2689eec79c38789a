#include "platform/printing/print_failure.h"

#include "platform/win/message_box.h"

void ReportPrintFailure(const PrintTexts& texts, const std::string& text) {
  MessageBox(GetActiveWindow(), text.c_str(), texts.messageCaption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}
