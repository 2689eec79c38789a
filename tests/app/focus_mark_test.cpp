// Every control of every registered template's window that takes the focus shows that it has it:
// its picture with the focus differs from its picture with the focus on another control. The main
// window's picture buttons are among them.
#include <set>
#include <sstream>

#include "platform/win/dialog_manager.h"
#include "platform/win/resources.h"
#include "resources/dialog_templates.h"
#include "tests/app/app_fixture.h"
#include "tests/app/control_ink.h"
#include "tests/app/template_windows.h"

namespace {

class FocusMarkTest : public AppTest {};

std::string ClassName(HWND window) {
  char name[32] = {};
  GetClassName(window, name, sizeof name);
  return name;
}

// The device pixels of the control's rectangle in the top-level window's picture.
std::vector<COLORREF> PixelsOf(HWND control) {
  const HWND top = GetTopLevel(control);
  const Surface picture = PaintedPicture(top);
  RECT rect{};
  GetWindowRect(control, &rect);
  RECT topRect{};
  GetWindowRect(top, &topRect);
  const int scale = picture.Scale();
  std::vector<COLORREF> pixels;
  for (int y = (rect.top - topRect.top) * scale; y < (rect.bottom - topRect.top) * scale; ++y) {
    for (int x = (rect.left - topRect.left) * scale; x < (rect.right - topRect.left) * scale; ++x) {
      if (x >= 0 && y >= 0 && x < picture.DeviceWidth() && y < picture.DeviceHeight())
        pixels.push_back(picture.DevicePixel(x, y));
    }
  }
  return pixels;
}

// A tab stop the keyboard reaches that has room to show anything (the element window's refill
// field has none: it only hears the focus arrive).
bool TakesTheFocus(HWND control) {
  const auto style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  RECT rect{};
  GetWindowRect(control, &rect);
  return IsWindowVisible(control) && IsWindowEnabled(control) && (style & WS_TABSTOP) != 0 && rect.right > rect.left &&
         rect.bottom > rect.top;
}

// The tab stops of the dialog whose picture does not change when Tab brings the focus to them.
std::vector<std::string> UnmarkedControls(TestDriver& driver, HWND dialog) {
  std::set<HWND> stops;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (TakesTheFocus(child)) stops.insert(child);
  }
  std::vector<std::string> unmarked;
  if (stops.size() < 2) return unmarked;
  for (std::size_t press = 0; press <= stops.size(); ++press) {
    const HWND next = GetNextDlgTabItem(dialog, GetFocus(), FALSE);
    const std::vector<COLORREF> without = PixelsOf(next);
    driver.Key("Tab");
    if (GetFocus() != next || !stops.contains(next)) continue;
    if (PixelsOf(next) == without) {
      std::ostringstream name;
      name << ClassName(next) << " " << GetDlgCtrlID(next) << " \"" << GetWindowTextString(next) << "\"";
      if (std::find(unmarked.begin(), unmarked.end(), name.str()) == unmarked.end()) unmarked.push_back(name.str());
    }
  }
  return unmarked;
}

TEST_F(FocusMarkTest, EveryControlThatTakesTheFocusShowsIt) {
  ASSERT_TRUE(Start("47"));
  std::map<std::string, std::vector<std::string>> unmarked;
  for (const ResourceName& name : Resources().DialogNames()) {
    const std::string templateName = name.Text();
    if (templateName == ClientTemplateName) continue;
    WithTemplateWindow(driver, Frame(), templateName, {[&] {
                         const std::vector<std::string> found = UnmarkedControls(driver, GetActiveWindow());
                         if (!found.empty()) unmarked[templateName] = found;
                       }});
  }
  // The main window's form, with the picture buttons around the logo.
  const HWND form = GetWindow(Frame()->m_hWnd, GW_CHILD);
  ASSERT_NE(form, nullptr);
  if (const std::vector<std::string> found = UnmarkedControls(driver, form); !found.empty()) unmarked[ClientTemplateName] = found;
  EXPECT_TRUE(unmarked.empty()) << testing::PrintToString(unmarked);
}

}  // namespace
