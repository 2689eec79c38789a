#pragma once
// Widths of texts as the controls draw them.
#include <string>
#include <vector>

#include "platform/win/window_api.h"

// The width in pixels of the widest of the texts in the control's font.
int WidestTextWidth(HWND control, const std::vector<std::string>& texts);

// The width of a list that shows each of the texts whole: the widest text, the list's text margins
// and border, and room for its scroll bar.
int ListWidthFor(HWND control, const std::vector<std::string>& texts);
