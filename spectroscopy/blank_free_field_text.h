#pragma once
// The number fields of the IR and NMR table editors are judged and stored without their blanks.
#include <string>

#include "platform/win/cwnd.h"

// The field's text without its blanks.
std::string BlankFreeFieldText(const CWnd& dialog, int id);
