#pragma once
// The menu of an edit field under the right button: Undo, Cut, Copy, Paste, Delete and Select
// All, in the program's language, each enabled only when it can act on the field.
#include "platform/gdi/wintypes.h"

struct EditMenuChoices {
  bool undo = false;
  bool cut = false;
  bool copy = false;
  bool paste = false;
  bool erase = false;
  bool selectAll = false;
};

// Shows the menu at the screen point until the user chooses or leaves it. The choice is the
// message that does it to the field: WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, or EM_SETSEL
// for Select All; 0 for none.
UINT TrackEditMenu(HWND edit, POINT screen, const EditMenuChoices& choices);
