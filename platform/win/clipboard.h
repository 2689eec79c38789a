#pragma once
// The desktop's clipboard and PRIMARY selection for the program's text: inside the program
// Windows-1252 with CR LF line breaks, on the desktop UTF-8 with LF.
#include <string>

#include "platform/win/backend.h"

void PutSharedText(SharedText which, const std::string& text);

struct TakenText {
  std::string text;  // every line break (LF, CR LF or CR) as CR LF
  int leftOut = 0;   // characters Windows-1252 cannot hold, and bytes that are not UTF-8
};
// Empty where the desktop has no such text, or there is no desktop.
TakenText TakeSharedText(SharedText which);
