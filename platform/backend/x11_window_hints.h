#pragma once
// What an X11 window manager is told of a window before it is first shown. Apart from the rest of
// the backend, since Xlib's utility header names types the window layer names too.
#include <X11/Xlib.h>

struct X11WindowHints {
  bool dialog = false;           // typed _NET_WM_WINDOW_TYPE_DIALOG
  bool modal = false;            // with _NET_WM_STATE_MODAL
  bool placedByManager = false;  // no position hint of the program's: the window manager places it
};

void SetX11WindowHints(Display* display, Window window, const X11WindowHints& hints);
