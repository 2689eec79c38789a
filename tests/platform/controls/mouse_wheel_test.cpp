// The wheel scrolls the list box, multi-line field or open combo list under the pointer, three
// lines a notch, and changes nothing over a closed combo box or a single-line field.
#include <string>

#include "tests/platform/controls/controls_fixture.h"

namespace {

using controls_test::ControlsTest;
using window_test::Item;

constexpr int ListId = 10;
constexpr int LinesId = 11;
constexpr int ComboId = 12;
constexpr int LineId = 13;

class MouseWheelTest : public ControlsTest {
 protected:
  MouseWheelTest() {
    Open({
        Item("LISTBOX", "", ListId, WS_TABSTOP | WS_BORDER | WS_VSCROLL, 4, 4, 60, 40),
        Item("EDIT", "", LinesId, WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 70, 4, 60, 40),
        Item("COMBOBOX", "", ComboId, WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 140, 4, 60, 60),
        Item("EDIT", "", LineId, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 140, 80, 60, 12),
    });
    std::string lines;
    for (int index = 0; index < 20; ++index) {
      const std::string item = "Salt" + std::to_string(index);
      SendText(ListId, LB_ADDSTRING, 0, item.c_str());
      SendText(ComboId, CB_ADDSTRING, 0, item.c_str());
      lines += (index == 0 ? "" : "\r\n") + item;
    }
    SetDlgItemText(window, LinesId, lines.c_str());
    SetDlgItemText(window, LineId, "NaCl");
    Send(ComboId, CB_SETCURSEL, 0);
  }
  int FirstLineShown() {
    int line = 0;
    while (GET_Y_LPARAM(Send(LinesId, EM_POSFROMCHAR, static_cast<WPARAM>(Send(LinesId, EM_LINEINDEX, line)))) < 0) {
      ++line;
    }
    return line;
  }
  HWND DroppedList() {
    RECT dropped{};
    Send(ComboId, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    return WindowFromPoint(POINT{(dropped.left + dropped.right) / 2, (dropped.top + dropped.bottom) / 2});
  }
};

TEST_F(MouseWheelTest, EachNotchScrollsThreeLinesOfWhatIsUnderThePointer) {
  struct Case {
    int notches;
    int top;  // the first line or item shown after the turn
  };
  // Down two notches, up one, up past the start; then far down, to the last full view.
  const Case turns[] = {{2, 6}, {-1, 3}, {-5, 0}};
  for (const Case& turn : turns) {
    ASSERT_TRUE(driver.Wheel(ListId, turn.notches));
    EXPECT_EQ(Send(ListId, LB_GETTOPINDEX), turn.top);
    ASSERT_TRUE(driver.Wheel(LinesId, turn.notches));
    EXPECT_EQ(FirstLineShown(), turn.top);
  }
  ASSERT_TRUE(driver.Wheel(ListId, 20));
  const LRESULT rows = Send(ListId, LB_GETCOUNT) - Send(ListId, LB_GETTOPINDEX);
  RECT client{};
  GetClientRect(Control(ListId), &client);
  EXPECT_EQ(rows, client.bottom / Send(ListId, LB_GETITEMHEIGHT)) << "the last item at the bottom";
  EXPECT_EQ(Send(ListId, LB_GETCURSEL), LB_ERR) << "the wheel chooses nothing";
}

TEST_F(MouseWheelTest, AnOpenComboListScrollsAndAClosedComboBoxOrASingleLineFieldStays) {
  ASSERT_TRUE(driver.Wheel(ComboId, 2));
  EXPECT_EQ(Send(ComboId, CB_GETCURSEL), 0);
  EXPECT_EQ(Text(ComboId), "Salt0");
  ASSERT_TRUE(driver.Wheel(LineId, 2));
  EXPECT_EQ(Text(LineId), "NaCl");

  ASSERT_TRUE(driver.Click(ComboId));
  const HWND list = DroppedList();
  ASSERT_NE(list, nullptr);
  RECT rect{};
  GetWindowRect(list, &rect);
  const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  SetCursorPos(middle.x, middle.y);
  driver.Pump();
  const LRESULT highlighted = Send(ComboId, CB_GETCURSEL);
  driver.WheelAt(middle, 1);
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 3);
  EXPECT_EQ(Send(ComboId, CB_GETDROPPEDSTATE), TRUE) << "still open";
  EXPECT_EQ(Send(ComboId, CB_GETCURSEL), highlighted) << "nothing is chosen";
}

}  // namespace
