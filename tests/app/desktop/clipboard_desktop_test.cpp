// The program's edit fields and lists on an X server, with the desktop's own tools on the other
// side: a result copied with Ctrl+C is what xclip reads from the clipboard, a formula put on the
// clipboard by xclip is pasted with Ctrl+V, text selected with Ctrl+A is the PRIMARY selection,
// the middle button pastes the PRIMARY selection xclip set, and the wheel scrolls a list.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/backend/native_window.h"
#include "platform/win/window_api.h"
#include "resources/launcher_form_ids.h"
#include "resources/molecular_calculator_ids.h"
#include "tests/app/app_fixture.h"
#include "tests/app/desktop/x_screen.h"
#include "tests/platform/desktop/desktop_session.h"

namespace {

using namespace desktop_test;

struct Place {
  int x = 0;
  int y = 0;
};

// Where the controls lie in what the desktop shows of their window, and what the calculator
// answers, as the same program shows them without a screen.
struct CalculatorLayout {
  std::string caption;
  Place launcherButton;
  Place formula;
  Place result;
  Place calculate;
  RECT names{};
  std::string sulfuricAcid;
  std::string salt;
};

// A place in the part of the window the desktop shows, which leaves out the layer's caption and frame.
RECT ShownRect(HWND window, HWND control) {
  const NativeLook look = LookOf(window);
  RECT rect{};
  GetWindowRect(control, &rect);
  OffsetRect(&rect, -look.rect.left - look.insets.left, -look.rect.top - look.insets.top);
  return rect;
}

Place Middle(const RECT& rect) { return Place{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

class ClipboardOnTheDesktopTest : public AppTest {
 protected:
  void SetUp() override {
    if (OnPath("Xvfb").empty() || OnPath("xdotool").empty() || OnPath("xclip").empty()) {
      GTEST_SKIP() << "Xvfb, xdotool and xclip are needed for the desktop tests (scripts/install-deps installs them)";
    }
    server_ = std::make_unique<Xvfb>();
    ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_->Display().c_str(), 1);
    unsetenv("TAVRIN_SCRIPT");
    screen_ = std::make_unique<XScreen>(server_->Display());
    ASSERT_TRUE(screen_->Connected());
    // Enough names that the list scrolls.
    std::filesystem::create_directories(folder.Path() / "dats" / "datfiles" / "atomdata");
    std::ofstream names(folder.Path() / "dats" / "datfiles" / "atomdata" / "enmolclc.dat");
    names << "\\\n";
    for (int index = 1; index <= 30; ++index) names << "\nSalt " << index << "\n\n\n\nNaCl\n\n\n\n\\\n";
  }

  CalculatorLayout Measure() {
    CalculatorLayout layout;
    EXPECT_TRUE(Start("44", "0"));
    UpdateAllWindows();
    layout.launcherButton =
        Middle(ShownRect(Frame()->m_hWnd, driver.FindControl(MolecularCalculatorButtonId)));
    driver.Then([&] {
      layout.caption = driver.WindowCaption().value_or("");
      const HWND tool = GetActiveWindow();
      layout.formula = Middle(ShownRect(tool, driver.FindControl(MoleculeFormulaId)));
      layout.result = Middle(ShownRect(tool, driver.FindControl(MoleculeResultId)));
      layout.calculate = Middle(ShownRect(tool, driver.FindControl(CalculateMoleculeId)));
      layout.names = ShownRect(tool, driver.FindControl(MoleculeNamesListId));
      driver.Type(MoleculeFormulaId, "H2SO4");
      driver.Click(CalculateMoleculeId);
    });
    driver.Then([&] {
      layout.sulfuricAcid = driver.Text(MoleculeResultId).value_or("");
      driver.Type(MoleculeFormulaId, "NaCl");
      driver.Click(CalculateMoleculeId);
    });
    driver.Then([&] {
      layout.salt = driver.Text(MoleculeResultId).value_or("");
      driver.Key("Escape");
    });
    EXPECT_TRUE(driver.Click(MolecularCalculatorButtonId));
    Stop();
    return layout;
  }

  static std::optional<unsigned long> ShownWindow(const std::string& name) {
    const std::optional<std::string> found =
        RunToEnd({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + name + "$"});
    if (!found) return std::nullopt;
    return std::stoul(*found);
  }

  static void Act(unsigned long window, Place at, const std::string& button = "1") {
    ASSERT_TRUE(RunToEnd({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(at.x),
                          std::to_string(at.y), "click", button}));
  }

  static void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> command{"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    ASSERT_TRUE(RunToEnd(command));
  }

  // xclip keeps serving the text from the background after it has put it there.
  void Share(const std::string& selection, const std::string& text) {
    const std::filesystem::path file = folder.Path() / "shared.txt";
    std::ofstream(file) << text;
    Child xclip({"xclip", "-selection", selection, "-i", file.string()}, 3, false);
    ASSERT_TRUE(xclip.Started());
    EXPECT_EQ(xclip.Wait(), 0);
  }

  // Whether xclip reads the text from the selection within a few seconds.
  static bool SharedSoon(const std::string& selection, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
      if (RunToEnd({"sh", "-c", "xclip -selection " + selection + " -o; echo"}) == text + "\n") return true;
      usleep(100000);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  std::vector<std::uint32_t> Pixels(unsigned long window, const RECT& rect) const {
    const ShownPicture picture = screen_->Shown(window);
    std::vector<std::uint32_t> pixels;
    for (int y = rect.top; y < std::min<int>(rect.bottom, picture.height); ++y) {
      for (int x = rect.left; x < std::min<int>(rect.right, picture.width); ++x) {
        pixels.push_back(picture.rgb[static_cast<size_t>(y) * picture.width + x]);
      }
    }
    return pixels;
  }

  bool PixelsSoon(unsigned long window, const RECT& rect, const std::function<bool(const std::vector<std::uint32_t>&)>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
      if (holds(Pixels(window, rect))) return true;
      usleep(100000);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  std::unique_ptr<Xvfb> server_;
  std::unique_ptr<XScreen> screen_;
};

TEST_F(ClipboardOnTheDesktopTest, AFormulaComesInFromTheDesktopAndTheResultGoesOutToIt) {
  const CalculatorLayout layout = Measure();
  ASSERT_FALSE(layout.sulfuricAcid.empty());
  ASSERT_NE(layout.sulfuricAcid, layout.salt);

  Child program({TAVRIN_PROGRAM}, 1);
  ASSERT_TRUE(program.Started());
  const std::optional<unsigned long> main = ShownWindow("TAVRIN");
  ASSERT_TRUE(main.has_value()) << "no main window on the desktop";
  Act(*main, layout.launcherButton);
  const std::optional<unsigned long> tool = ShownWindow(layout.caption);
  ASSERT_TRUE(tool.has_value()) << "the calculator did not open";
  ASSERT_TRUE(RunToEnd({"xdotool", "windowfocus", "--sync", std::to_string(*tool)}));

  Share("clipboard", "H2SO4");
  Act(*tool, layout.formula);
  Keys({"ctrl+a", "ctrl+v"});
  Act(*tool, layout.calculate);
  Act(*tool, layout.result);
  Keys({"ctrl+a", "ctrl+c"});
  EXPECT_TRUE(SharedSoon("clipboard", layout.sulfuricAcid)) << "the pasted formula was calculated and its result copied";
  EXPECT_TRUE(SharedSoon("primary", layout.sulfuricAcid)) << "the selected result is the PRIMARY selection";

  Act(*tool, layout.formula);
  Keys({"ctrl+a", "Delete"});
  // Selecting the formula made it the PRIMARY selection: only once the program has done so may
  // another program take the selection over, or the program would take it back.
  ASSERT_TRUE(SharedSoon("primary", "H2SO4")) << "the selected formula is the PRIMARY selection";
  Share("primary", "NaCl");
  Act(*tool, layout.formula, "2");
  Act(*tool, layout.calculate);
  Act(*tool, layout.result);
  Keys({"ctrl+a", "ctrl+c"});
  EXPECT_TRUE(SharedSoon("clipboard", layout.salt)) << "the middle button pasted the PRIMARY selection";

  const std::vector<std::uint32_t> top = Pixels(*tool, layout.names);
  Act(*tool, Middle(layout.names), "5");
  EXPECT_TRUE(PixelsSoon(*tool, layout.names, [&](const auto& shown) { return shown != top; })) << "scrolled down";
  Act(*tool, Middle(layout.names), "4");
  EXPECT_TRUE(PixelsSoon(*tool, layout.names, [&](const auto& shown) { return shown == top; })) << "and back";

  screen_->AskToClose(*tool);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (screen_->ShownWindowNamed(layout.caption) != 0 && std::chrono::steady_clock::now() < deadline) usleep(20000);
  screen_->AskToClose(*main);
  EXPECT_EQ(program.Wait(), 0);
}

}  // namespace
