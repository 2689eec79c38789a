// Enter on a focused list box with a line selected does what a double click on that line does,
// in every list of every registered template whose window acts on a double click; in any other
// list Enter runs the window's default button as before.
#include <filesystem>
#include <set>
#include <utility>

#include "platform/win/dialog_manager.h"
#include "platform/win/resources.h"
#include "resources/dialog_templates.h"
#include "resources/electrochemistry_ids.h"
#include "tests/app/app_fixture.h"
#include "tests/app/template_windows.h"

namespace {

using ListOfTemplate = std::pair<std::string, int>;

// The id every window that keeps a list of its file's records gives that list (EquationListId,
// WordListId, DataSetListId, ...); the electrochemistry window's second list has its own.
constexpr int RecordListId = 10120;

// The lists whose windows act on a double click on a line.
const std::set<ListOfTemplate>& DoubleClickLists() {
  static const std::set<ListOfTemplate> lists = {
      {BalansereTemplateName, RecordListId},         {FuncplotTemplateName, RecordListId},
      {Molclc2TemplateName, RecordListId},           {MolekylkalkulatorTemplateName, RecordListId},
      {OrdlisteTemplateName, RecordListId},          {TermodynamikkTemplateName, RecordListId},
      {TermodataTemplateName, RecordListId},         {RedoksTemplateName, LeftHalfReactionListId},
      {RedoksTemplateName, RightHalfReactionListId}, {RedoxdatTemplateName, RecordListId},
      {SoludataTemplateName, RecordListId},          {SyrekonstTemplateName, RecordListId},
      {MassmsdatTemplateName, RecordListId},         {MassnmrTemplateName, RecordListId},
      {MassirdatTemplateName, RecordListId},         {MassspTemplateName, RecordListId},
  };
  return lists;
}

// What reaches the window while Enter is pressed: the double clicks of a list, with whether the
// window took them, and the button clicks, which are kept from the window so that no command runs.
struct Reached {
  int doubleClicks = 0;
  bool doubleClickTaken = false;
  int buttonClicks = 0;
};
Reached reached;
WNDPROC windowProcedure = nullptr;

LRESULT Observe(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    ++reached.buttonClicks;
    return 0;
  }
  const LRESULT result = CallWindowProc(windowProcedure, window, message, wParam, lParam);
  if (message == WM_COMMAND && HIWORD(wParam) == LBN_DBLCLK) {
    ++reached.doubleClicks;
    reached.doubleClickTaken = result != 0;
  }
  return result;
}

// The notifying list boxes a user can reach, by id.
std::vector<int> NotifyingLists(HWND dialog) {
  std::vector<int> lists;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = {};
    GetClassName(child, name, sizeof name);
    const auto style = static_cast<DWORD>(GetWindowLong(child, GWL_STYLE));
    if (std::string(name) == "LISTBOX" && (style & LBS_NOTIFY) != 0 && IsWindowVisible(child) && IsWindowEnabled(child))
      lists.push_back(GetDlgCtrlID(child));
  }
  return lists;
}

class EnterOnListTest : public AppTest {};

TEST_F(EnterOnListTest, EnterOnAListDoesWhatADoubleClickOnItsSelectedLineDoes) {
  // The shipped tables fill the lists.
  std::filesystem::copy(std::filesystem::path(TAVRIN_SOURCE_DIR) / "dats", folder.Path() / "dats",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(Start("47"));
  std::set<ListOfTemplate> takenAsDoubleClick;
  for (const ResourceName& name : Resources().DialogNames()) {
    const std::string templateName = name.Text();
    if (templateName == ClientTemplateName) continue;
    std::vector<int> lists;
    WithTemplateWindow(driver, Frame(), templateName, {[&] { lists = NotifyingLists(GetActiveWindow()); }});
    for (const int list : lists) {
      SCOPED_TRACE(templateName + " list " + std::to_string(list));
      bool selected = false;
      WithTemplateWindow(driver, Frame(), templateName,
                         {[&] {
                            const HWND dialog = GetActiveWindow();
                            if (SendDlgItemMessage(dialog, list, LB_GETCOUNT, 0, 0) <= 0) return;
                            ASSERT_TRUE(driver.Select(list, 0));
                            selected = true;
                            reached = {};
                            windowProcedure = SubclassWindowProc(dialog, Observe);
                            EXPECT_TRUE(driver.Key("Enter"));
                          },
                          [&] {
                            if (!selected) return;
                            SubclassWindowProc(GetActiveWindow(), windowProcedure);
                            if (reached.doubleClickTaken) {
                              takenAsDoubleClick.insert({templateName, list});
                              EXPECT_EQ(reached.buttonClicks, 0) << "no button runs as well";
                            }
                            EXPECT_LE(reached.doubleClicks, 1);
                          }});
      if (DoubleClickLists().contains({templateName, list})) EXPECT_TRUE(selected) << "a list with lines to choose";
    }
  }
  EXPECT_EQ(takenAsDoubleClick, DoubleClickLists());
}

}  // namespace
