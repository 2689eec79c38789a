#pragma once
// Tells the user that a page could not be printed, in a message box over the active window.
#include <string>

#include "platform/printing/print_texts.h"

void ReportPrintFailure(const PrintTexts& texts, const std::string& text);
