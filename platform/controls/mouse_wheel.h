#pragma once
// The wheel in the controls that scroll by lines.
#include "platform/win/win_constants.h"

// The lines a WM_MOUSEWHEEL scrolls: three a notch, positive towards the end of the text or list.
constexpr int WheelLines(WPARAM wParam) { return -GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA; }
