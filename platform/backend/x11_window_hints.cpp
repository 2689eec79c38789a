#include "platform/backend/x11_window_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

void SetX11WindowHints(Display* display, Window window, const X11WindowHints& hints) {
  if (hints.dialog) {
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
  }
  if (hints.modal) {
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(&modal), 1);
  }
  if (hints.placedByManager) {
    XSizeHints* sizes = XAllocSizeHints();
    long supplied = 0;
    if (sizes != nullptr && XGetWMNormalHints(display, window, sizes, &supplied) != 0) {
      sizes->flags &= ~(USPosition | PPosition);
      XSetWMNormalHints(display, window, sizes);
    }
    if (sizes != nullptr) XFree(sizes);
  }
  XFlush(display);
}
