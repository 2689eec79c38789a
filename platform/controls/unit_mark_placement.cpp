#include "platform/controls/unit_mark_placement.h"

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/look3d.h"
#include "platform/win/control_constants.h"

namespace {

// Where the label's text starts in its rectangle.
int TextInset(HWND label) {
  char name[16] = {};
  GetClassName(label, name, sizeof name);
  if (std::string(name) != "BUTTON") return 0;
  switch (static_cast<DWORD>(GetWindowLong(label, GWL_STYLE)) & BS_TYPEMASK) {
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return look3d::MarkedButtonTextInset(look3d::ButtonKind::Radio);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return look3d::MarkedButtonTextInset(look3d::ButtonKind::CheckBox);
    default: return 0;
  }
}

int TextWidth(HWND label, const std::string& text) {
  HDC dc = GetDC(label);
  HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(label, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  return static_cast<int>(size.cx);
}

RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  ScreenToClient(GetParent(window), &corners[0]);
  ScreenToClient(GetParent(window), &corners[1]);
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

void PlaceMarkAfterText(HWND label, const std::string& before, HWND mark) {
  if (label == nullptr || mark == nullptr) return;
  const RECT labelRect = RectInParent(label);
  const RECT markRect = RectInParent(mark);
  // One pixel clear of the last letter.
  const int x = labelRect.left + TextInset(label) + TextWidth(label, before) + 1;
  MoveWindow(mark, x, markRect.top, markRect.right - markRect.left, markRect.bottom - markRect.top, TRUE);
  // A static label whose whole text the mark follows ends where the mark begins, so that its
  // rectangle does not paint over the mark.
  if (TextInset(label) == 0 && before == GetWindowTextString(label) && labelRect.right > x)
    MoveWindow(label, labelRect.left, labelRect.top, x - labelRect.left, labelRect.bottom - labelRect.top, TRUE);
}
