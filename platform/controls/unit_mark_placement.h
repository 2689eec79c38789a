#pragma once
// Raised and lowered marks that stand in their own small static beside a label: the "3" of
// "g/cm3", the charge of "H+". Placed by the label's own font, a mark follows its letters in every
// language and at every display scale.
#include <string>

#include "platform/win/window_api.h"

// Moves the mark so that its rectangle starts right after `before`, the part of the label's text
// it follows: where the label's text starts (right of the mark of a check box or radio button),
// plus that part's width in the label's font. The mark keeps its height and its line; a static
// label that the mark follows to its end is cut back to end where the mark begins.
void PlaceMarkAfterText(HWND label, const std::string& before, HWND mark);
