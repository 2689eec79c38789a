#include "platform/controls/text_extent.h"

#include <algorithm>

#include "platform/controls/list_box.h"
#include "platform/gdi/gdi_api.h"

int WidestTextWidth(HWND control, const std::vector<std::string>& texts) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (const std::string& text : texts) {
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return widest;
}

int ListWidthFor(HWND control, const std::vector<std::string>& texts) {
  constexpr int Border = 1;
  return WidestTextWidth(control, texts) + 2 * (ListTextMargin + Border) + GetSystemMetrics(SM_CXVSCROLL);
}
