// What a desktop user does in any edit field and in a combo box's edit: the clipboard by Ctrl and
// Shift keys and by the edit menu under the right button, the PRIMARY selection, undo, and
// selecting by double click, Ctrl+A and Ctrl+Home/End.
#include <string>
#include <vector>

#include "platform/win/ui_language.h"
#include "tests/platform/controls/controls_fixture.h"

namespace {

using controls_test::ControlsTest;
using window_test::Item;

constexpr int LineId = 10;
constexpr int LinesId = 11;
constexpr int ReadOnlyId = 12;
constexpr int ComboId = 13;
constexpr int ShortId = 14;
constexpr int ListId = 15;

class EditClipboardTest : public ControlsTest {
 protected:
  EditClipboardTest() {
    Open({
        Item("EDIT", "", LineId, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 4, 4, 100, 12),
        Item("EDIT", "", LinesId, WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 4, 20, 100, 40),
        Item("EDIT", "", ReadOnlyId, WS_TABSTOP | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL, 4, 64, 100, 12),
        Item("COMBOBOX", "", ComboId, WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 110, 4, 80, 60),
        Item("EDIT", "", ShortId, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 110, 64, 60, 12),
        Item("LISTBOX", "", ListId, WS_TABSTOP | WS_BORDER, 110, 80, 60, 40),
    });
    Send(ShortId, EM_LIMITTEXT, 5);
  }
  ~EditClipboardTest() override { SetUiLanguage(UiLanguage::Norwegian); }

  // The field clicked, holding the text with the selection given.
  void Prepare(int id, const std::string& text, int start, int end) {
    SetDlgItemText(window, id, text.c_str());
    ASSERT_TRUE(driver.Click(id));
    Send(id, EM_SETSEL, static_cast<WPARAM>(start), end);
  }
  std::pair<DWORD, DWORD> Selection(int id) {
    const HWND focus = GetFocus();
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_TRUE(focus == Control(id) || IsChild(Control(id), focus));
    return {start, end};
  }
  std::string Shared(SharedText which) { return driver.Backend().GetSharedText(which); }
  void Share(SharedText which, const std::string& utf8) { driver.Backend().SetSharedText(which, utf8); }
  // A screen point on the character at the offset of a field, nearer its start than its end.
  POINT AtCharacter(int id, int offset) {
    const LRESULT place = Send(id, EM_POSFROMCHAR, static_cast<WPARAM>(offset));
    POINT point{GET_X_LPARAM(place) + 1, GET_Y_LPARAM(place) + 4};
    ClientToScreen(Control(id), &point);
    return point;
  }
};

// One key on a field holding "NaCl KCl" with "NaCl" selected and "H2O" on the clipboard.
TEST_F(EditClipboardTest, TheClipboardKeysCopyCutAndPasteInEveryKindOfField) {
  struct Case {
    int id;
    const char* key;
    const char* text;       // the field's text after the key
    const char* clipboard;  // the desktop's clipboard after the key, in UTF-8
  };
  const Case cases[] = {
      {LineId, "Ctrl+C", "NaCl KCl", "NaCl"},
      {LineId, "Ctrl+Insert", "NaCl KCl", "NaCl"},
      {LineId, "Ctrl+X", " KCl", "NaCl"},
      {LineId, "Shift+Delete", " KCl", "NaCl"},
      {LineId, "Ctrl+V", "H2O KCl", "H2O"},
      {LineId, "Shift+Insert", "H2O KCl", "H2O"},
      {LinesId, "Ctrl+X", " KCl", "NaCl"},
      {LinesId, "Shift+Insert", "H2O KCl", "H2O"},
      {ReadOnlyId, "Ctrl+C", "NaCl KCl", "NaCl"},
      {ReadOnlyId, "Ctrl+X", "NaCl KCl", "H2O"},
      {ReadOnlyId, "Shift+Delete", "NaCl KCl", "H2O"},
      {ReadOnlyId, "Ctrl+V", "NaCl KCl", "H2O"},
      {ComboId, "Ctrl+C", "NaCl KCl", "NaCl"},
      {ComboId, "Shift+Delete", " KCl", "NaCl"},
      {ComboId, "Ctrl+V", "H2O KCl", "H2O"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.id) + " " + test.key);
    Share(SharedText::Clipboard, "H2O");
    Prepare(test.id, "NaCl KCl", 0, 4);
    ASSERT_TRUE(driver.Key(test.key));
    EXPECT_EQ(Text(test.id), test.text);
    EXPECT_EQ(Shared(SharedText::Clipboard), test.clipboard);
  }
}

// Text goes out as UTF-8 with LF and comes in as Windows-1252 with the field's own line breaks.
TEST_F(EditClipboardTest, PastedTextIsConvertedAndCutToWhatTheFieldHolds) {
  struct Case {
    int id;
    const char* clipboard;
    const char* text;
    bool bell;
  };
  const Case cases[] = {
      {LinesId, "NaCl\nKCl\r\nLiCl\rCsCl", "NaCl\r\nKCl\r\nLiCl\r\nCsCl", false},
      {LineId, "NaCl\nKCl", "NaCl", false},
      {ComboId, "NaCl\r\nKCl", "NaCl", false},
      {LineId, "\xC3\xA6 \xE2\x82\xAC \xCE\xA9!", "\xE6 \x80 !", true},
      {LineId, "Na\x01" "Cl", "NaCl", true},
      {ShortId, "ABCDEFGH", "ABCDE", true},
      {LineId, "", "", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.clipboard);
    Share(SharedText::Clipboard, test.clipboard);
    Prepare(test.id, "", 0, 0);
    const int bells = driver.Backend().Bells();
    ASSERT_TRUE(driver.Key("Ctrl+V"));
    EXPECT_EQ(Text(test.id), test.text);
    EXPECT_EQ(driver.Backend().Bells() > bells, test.bell);
  }
  Prepare(LinesId, "\xE6l\r\nmat", 0, -1);
  ASSERT_TRUE(driver.Key("Ctrl+C"));
  EXPECT_EQ(Shared(SharedText::Clipboard), "\xC3\xA6l\nmat");
}

TEST_F(EditClipboardTest, UndoTakesBackTheLastChangeAndASecondUndoBringsItBack) {
  Prepare(LineId, "NaCl", 4, 4);
  ASSERT_TRUE(driver.Type(LineId, "KCl"));
  ASSERT_TRUE(driver.Key("Ctrl+Z"));
  EXPECT_EQ(Text(LineId), "NaCl") << "the typing is one change";
  ASSERT_TRUE(driver.Key("Ctrl+Z"));
  EXPECT_EQ(Text(LineId), "KCl");
  Send(LineId, EM_SETSEL, 0, 1);
  ASSERT_TRUE(driver.Key("Ctrl+X"));
  ASSERT_TRUE(driver.Key("End"));
  ASSERT_TRUE(driver.Key("Backspace"));
  ASSERT_TRUE(driver.Key("Ctrl+Z"));
  EXPECT_EQ(Text(LineId), "Cl") << "only the last change";
  ASSERT_TRUE(driver.Key("Ctrl+Z"));
  EXPECT_EQ(Text(LineId), "C");
  SetDlgItemText(window, LineId, "LiCl");
  EXPECT_EQ(Send(LineId, EM_CANUNDO), FALSE) << "the program's text cannot be undone";
  ASSERT_TRUE(driver.Key("Ctrl+Z"));
  EXPECT_EQ(Text(LineId), "LiCl");
  Prepare(ReadOnlyId, "NaCl", 0, 4);
  ASSERT_TRUE(driver.Key("Ctrl+Z"));
  EXPECT_EQ(Text(ReadOnlyId), "NaCl");
}

TEST_F(EditClipboardTest, SelectingTextMakesItThePrimarySelectionAndTheMiddleButtonPastesIt) {
  Prepare(LineId, "2H2 + O2 > 2H2O", 0, 0);
  driver.DoubleClickAt(AtCharacter(LineId, 6));
  EXPECT_EQ(Selection(LineId), (std::pair<DWORD, DWORD>{6, 8})) << "the word";
  EXPECT_EQ(Shared(SharedText::Primary), "O2");
  driver.DoubleClickAt(AtCharacter(LineId, 3));
  EXPECT_EQ(Selection(LineId), (std::pair<DWORD, DWORD>{3, 4})) << "the blank";
  ASSERT_TRUE(driver.Key("Ctrl+A"));
  EXPECT_EQ(Selection(LineId), (std::pair<DWORD, DWORD>{0, 15}));
  EXPECT_EQ(Shared(SharedText::Primary), "2H2 + O2 > 2H2O");
  ASSERT_TRUE(driver.Key("Home"));
  ASSERT_TRUE(driver.Key("Shift+Right"));
  EXPECT_EQ(Shared(SharedText::Primary), "2");
  Send(LineId, EM_SETSEL, 4, 8);
  EXPECT_EQ(Shared(SharedText::Primary), "2") << "the program's selection is not the user's";

  Share(SharedText::Primary, "Na\xE2\x82\xAC");
  Prepare(LinesId, "Cl", 0, 0);
  ASSERT_TRUE(driver.MiddleClick(LinesId));
  EXPECT_EQ(Text(LinesId), "ClNa\x80") << "put in at the place pressed, past the text";
  EXPECT_EQ(Shared(SharedText::Clipboard), "") << "the clipboard is left alone";
  ASSERT_TRUE(driver.MiddleClick(ReadOnlyId));
  EXPECT_EQ(Text(ReadOnlyId), "");
}

TEST_F(EditClipboardTest, CtrlHomeAndCtrlEndGoToTheEndsOfAMultiLineText) {
  Prepare(LinesId, "NaCl\r\nKCl\r\nLiCl", 8, 8);
  ASSERT_TRUE(driver.Key("Ctrl+End"));
  EXPECT_EQ(Selection(LinesId), (std::pair<DWORD, DWORD>{15, 15}));
  ASSERT_TRUE(driver.Key("Ctrl+Home"));
  EXPECT_EQ(Selection(LinesId), (std::pair<DWORD, DWORD>{0, 0}));
  ASSERT_TRUE(driver.Key("Ctrl+Shift+End"));
  EXPECT_EQ(Selection(LinesId), (std::pair<DWORD, DWORD>{0, 15}));
}

// The right button's menu, its items enabled by what they can do, in the program's language.
TEST_F(EditClipboardTest, TheRightButtonOpensTheEditMenuInTheProgramsLanguage) {
  struct Case {
    UiLanguage language;
    int id;
    int start;
    int end;
    const char* clipboard;
    std::vector<TestDriver::PopupItem> items;
    const char* choice;
    const char* text;  // after the choice
  };
  using Item = TestDriver::PopupItem;
  const Case cases[] = {
      {UiLanguage::Norwegian,
       LineId,
       0,
       4,
       "H2O",
       {{"&Angre", false},
        {"Klipp &ut", true},
        {"&Kopier", true},
        {"&Lim inn", true},
        {"&Slett", true},
        {"&Merk alt", true}},
       "Klipp &ut",
       " KCl"},
      {UiLanguage::English,
       ComboId,
       4,
       4,
       "H2O",
       {{"&Undo", false},
        {"Cu&t", false},
        {"&Copy", false},
        {"&Paste", true},
        {"&Delete", false},
        {"Select &All", true}},
       "&Paste",
       "NaClH2O KCl"},
      {UiLanguage::English,
       ReadOnlyId,
       0,
       4,
       "",
       {{"&Undo", false},
        {"Cu&t", false},
        {"&Copy", true},
        {"&Paste", false},
        {"&Delete", false},
        {"Select &All", true}},
       "Select &All",
       "NaCl KCl"},
      {UiLanguage::English,
       LinesId,
       0,
       -1,
       "H2O",
       {{"&Undo", false},
        {"Cu&t", true},
        {"&Copy", true},
        {"&Paste", true},
        {"&Delete", true},
        {"Select &All", false}},
       "&Delete",
       ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.choice);
    SetUiLanguage(test.language);
    Share(SharedText::Clipboard, test.clipboard);
    Prepare(test.id, "NaCl KCl", test.start, test.end);
    std::optional<std::vector<Item>> items;
    driver.Then([&] {
      items = driver.PopupMenuItems();
      EXPECT_TRUE(driver.ChoosePopupMenuItem(test.choice)) << driver.LastError();
    });
    ASSERT_TRUE(driver.RightClick(test.id));
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), test.items.size());
    for (size_t index = 0; index < items->size(); ++index) {
      EXPECT_EQ((*items)[index].text, test.items[index].text);
      EXPECT_EQ((*items)[index].enabled, test.items[index].enabled) << test.items[index].text;
    }
    EXPECT_FALSE(driver.PopupMenuItems().has_value()) << "the menu closed";
    EXPECT_EQ(Text(test.id), test.text);
  }
  // Undo is offered once there is something to undo, and does it.
  Prepare(LineId, "NaCl", 4, 4);
  ASSERT_TRUE(driver.Type(LineId, "KCl"));
  driver.Then([&] { EXPECT_TRUE(driver.ChoosePopupMenuItem("&Undo")) << driver.LastError(); });
  ASSERT_TRUE(driver.RightClick(LineId));
  EXPECT_EQ(Text(LineId), "NaCl");
}

TEST_F(EditClipboardTest, ThePointerIsTheTextCursorOverAnEditFieldAndAnArrowElsewhere) {
  const HCURSOR textCursor = LoadCursor(nullptr, IDC_IBEAM);
  for (const auto& [id, cursor] : std::vector<std::pair<int, HCURSOR>>{{LineId, textCursor},
                                                                        {ReadOnlyId, textCursor},
                                                                        {ComboId, textCursor},
                                                                        {ListId, LoadCursor(nullptr, IDC_ARROW)},
                                                                        {LinesId, textCursor}}) {
    RECT rect{};
    GetWindowRect(Control(id), &rect);
    SetCursorPos((rect.left + rect.right) / 2 - 4, (rect.top + rect.bottom) / 2);
    driver.Pump();
    EXPECT_EQ(driver.Backend().CursorShape(), cursor) << id;
  }
}

}  // namespace
