// The real program on an X server: the SDL2 backend shows the main window, and what the X server
// shows of it is what the program draws, pixel for pixel, as the same program draws it without a
// screen; on a screen of twice the plain dots per inch, it is drawn twice the size, its text at
// that size, and a click lands where the eye sees it. The pictures are kept in the build folder
// for a look at the launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <memory>

#include "tests/app/app_fixture.h"
#include "tests/platform/desktop/desktop_session.h"
#include "platform/backend/native_window.h"
#include "platform/gdi/png_writer.h"
#include "platform/win/window_api.h"
#include "resources/launcher_form_ids.h"
#include "tests/app/desktop/x_screen.h"

namespace {

using namespace desktop_test;

bool SamePixels(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

class LauncherOnTheDesktopTest : public AppTest {
 protected:
  void SetUp() override {
    if (OnPath("Xvfb").empty() || OnPath("xdotool").empty()) {
      GTEST_SKIP() << "Xvfb and xdotool are needed for the desktop tests (scripts/install-deps installs them)";
    }
    server_ = std::make_unique<Xvfb>();
    ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_->Display().c_str(), 1);
    unsetenv("TAVRIN_SCRIPT");
    screen_ = std::make_unique<XScreen>(server_->Display());
    ASSERT_TRUE(screen_->Connected());
  }

  // A server with a screen of another size in place of the first: the connection to the first goes
  // first, as Xlib ends a program that loses one.
  void UseScreen(const std::string& size) {
    screen_.reset();
    server_.reset();
    server_ = std::make_unique<Xvfb>(size);
    ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_->Display().c_str(), 1);
    screen_ = std::make_unique<XScreen>(server_->Display());
    ASSERT_TRUE(screen_->Connected());
  }

  // openbox managing the screen, once it says so; null when it does not within 20 seconds.
  std::unique_ptr<Child> StartWindowManager() const {
    auto manager = std::make_unique<Child>(std::vector<std::string>{"openbox", "--sm-disable"}, 1);
    if (!manager->Started()) return nullptr;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (screen_->Property(screen_->Root(), "_NET_SUPPORTING_WM_CHECK").empty()) {
      if (std::chrono::steady_clock::now() >= deadline) return nullptr;
      usleep(100000);
    }
    return manager;
  }

  // What the X server shows of the window, as a framebuffer.
  Surface Shown(unsigned long window) const {
    const ShownPicture picture = screen_->Shown(window);
    Surface pixels(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const std::uint32_t colour = picture.rgb[static_cast<size_t>(y) * picture.width + x];
        pixels.SetPixel(x, y, RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
      }
    }
    return pixels;
  }

  // The window the program shows under the name, once it is shown.
  static std::optional<unsigned long> ShownWindow(const std::string& name) {
    const std::optional<std::string> found =
        RunToEnd({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + name + "$"});
    if (!found) return std::nullopt;
    return std::stoul(*found);
  }

  // What the X server shows of the window once it has come to the size and shows the same twice.
  Surface ShownAtSize(unsigned long window, int width, int height) const {
    Surface shown;
    Surface before;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
      before = shown;
      usleep(100000);
      shown = Shown(window);
    } while ((shown.Width() != width || shown.Height() != height || !SamePixels(shown, before)) &&
             std::chrono::steady_clock::now() < deadline);
    return shown;
  }

  void Save(const Surface& picture, const std::string& name) const {
    std::string error;
    EXPECT_TRUE(WritePng(picture, (std::filesystem::path(TAVRIN_OUTPUT_DIR) / name).string(), &error)) << error;
  }

  std::unique_ptr<Xvfb> server_;
  std::unique_ptr<XScreen> screen_;
};

// The picture with each pixel made a square of two by two: what magnifying it would show.
Surface Doubled(const Surface& picture) {
  Surface doubled(2 * picture.Width(), 2 * picture.Height());
  for (int y = 0; y < doubled.Height(); ++y) {
    for (int x = 0; x < doubled.Width(); ++x) doubled.SetPixel(x, y, picture.Pixel(x / 2, y / 2));
  }
  return doubled;
}

// Pixels of text ink on the launcher's light gray: dark ones.
int DarkPixels(const Surface& picture) {
  int dark = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) dark += GetGValue(picture.Pixel(x, y)) < 64 ? 1 : 0;
  }
  return dark;
}

// Pixels between the ink and the light gray: the smoothed edges of the glyphs.
int EdgePixels(const Surface& picture) {
  int edge = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const int green = GetGValue(picture.Pixel(x, y));
      edge += green >= 64 && green < 160 ? 1 : 0;
    }
  }
  return edge;
}

TEST_F(LauncherOnTheDesktopTest, TheDesktopShowsTheLauncherAsTheProgramDrawsIt) {
  for (const auto& [language, name] : std::vector<std::pair<std::string, std::string>>{
           {"47", "launcher-xvfb.png"}, {"44", "launcher-xvfb-english.png"}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Start(language, "0"));
    UpdateAllWindows();
    const NativeLook look = LookOf(Frame()->m_hWnd);
    const RECT& outer = look.rect;
    const Surface expected =
        WindowSurface(Frame()->m_hWnd)
            ->Crop(RECT{look.insets.left, look.insets.top, outer.right - outer.left - look.insets.right,
                        outer.bottom - outer.top - look.insets.bottom});
    Stop();

    Child program({TAVRIN_PROGRAM}, 1);
    ASSERT_TRUE(program.Started());
    const std::optional<std::string> found =
        RunToEnd({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^TAVRIN$"});
    ASSERT_TRUE(found.has_value()) << "no main window on the desktop";
    const unsigned long window = std::stoul(*found);
    Surface shown;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
      usleep(50000);
      shown = Shown(window);
    } while (!SamePixels(shown, expected) && std::chrono::steady_clock::now() < deadline);
    std::string error;
    EXPECT_TRUE(WritePng(shown, (std::filesystem::path(TAVRIN_OUTPUT_DIR) / name).string(), &error)) << error;
    EXPECT_EQ(shown.Width(), expected.Width());
    EXPECT_EQ(shown.Height(), expected.Height());
    EXPECT_TRUE(SamePixels(shown, expected));
    screen_->AskToClose(window);
    EXPECT_EQ(program.Wait(), 0);
  }
}

// Under a window manager: the main window carries the program's icon, a tool window opened from it is
// typed as a dialog, and a second instance of the program is placed by the manager instead of
// exactly over the first.
TEST_F(LauncherOnTheDesktopTest, UnderAWindowManagerTheWindowsCarryTheIconAndASecondInstanceStandsApart) {
  if (OnPath("openbox").empty()) GTEST_SKIP() << "openbox is needed (scripts/install-deps installs it)";
  const std::unique_ptr<Child> manager = StartWindowManager();
  ASSERT_NE(manager, nullptr) << "openbox did not start";
  ASSERT_TRUE(Start("47", "0"));
  Stop();
  Child first({TAVRIN_PROGRAM}, 1);
  ASSERT_TRUE(first.Started());
  std::vector<unsigned long> windows;
  const auto waitFor = [&](std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + 20s;
    do {
      windows.clear();
      const std::optional<std::string> found =
          RunToEnd({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^TAVRIN$"});
      std::istringstream lines(found.value_or(""));
      for (unsigned long window = 0; lines >> window;) windows.push_back(window);
      if (windows.size() < count) usleep(100000);
    } while (windows.size() < count && std::chrono::steady_clock::now() < until);
    return windows.size() >= count;
  };
  ASSERT_TRUE(waitFor(1)) << "no main window on the desktop";
  const unsigned long firstWindow = windows.front();
  usleep(500000);
  const std::pair<int, int> firstPlace = screen_->Place(firstWindow);
  const std::vector<unsigned long> icon = screen_->Property(firstWindow, "_NET_WM_ICON");
  ASSERT_GE(icon.size(), 2u) << "the main window has no icon";
  EXPECT_EQ(icon.size(), 2 + icon[0] * icon[1]) << "width, height and a pixel each";
  EXPECT_GE(icon[0], 16u);
  EXPECT_GT(std::count_if(icon.begin() + 2, icon.end(), [](unsigned long pixel) { return ((pixel >> 24) & 0xFF) == 0xFF; }),
            0) << "some pixels of the icon are opaque";
  EXPECT_NE(screen_->AtomNames(firstWindow, "_NET_WM_WINDOW_TYPE"),
            std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"}) << "the main window is no dialog";

  Child second({TAVRIN_PROGRAM}, 1);
  ASSERT_TRUE(second.Started());
  ASSERT_TRUE(waitFor(2)) << "the second instance shows no main window";
  usleep(500000);
  const unsigned long secondWindow = windows.front() == firstWindow ? windows.back() : windows.front();
  EXPECT_NE(screen_->Place(secondWindow), firstPlace) << "the second instance covers the first exactly";
  EXPECT_FALSE(screen_->Property(secondWindow, "_NET_WM_ICON").empty());
  screen_->AskToClose(secondWindow);
  EXPECT_EQ(second.Wait(), 0);
  screen_->AskToClose(firstWindow);
  EXPECT_EQ(first.Wait(), 0);
}

// At twice the plain scale on a 1280 x 1024 screen under a window manager, a tool window that fits
// the screen lies wholly on it with the manager's frame: its bottom buttons can be reached.
TEST_F(LauncherOnTheDesktopTest, AtTwiceTheScaleUnderAWindowManagerAToolWindowThatFitsLiesWhollyOnTheScreen) {
  if (OnPath("openbox").empty()) GTEST_SKIP() << "openbox is needed (scripts/install-deps installs it)";
  ASSERT_NO_FATAL_FAILURE(UseScreen("1280x1024x24"));
  const std::unique_ptr<Child> manager = StartWindowManager();
  ASSERT_NE(manager, nullptr) << "openbox did not start";

  ASSERT_TRUE(Start("47", "0"));
  const NativeLook look = LookOf(Frame()->m_hWnd);
  RECT button{};
  GetWindowRect(driver.FindControl(CurveFitButtonId), &button);
  OffsetRect(&button, -look.rect.left - look.insets.left, -look.rect.top - look.insets.top);
  Stop();

  setenv("TAVRIN_SCALE", "2", 1);
  Child program({TAVRIN_PROGRAM}, 1);
  unsetenv("TAVRIN_SCALE");
  ASSERT_TRUE(program.Started());
  const std::optional<unsigned long> window = ShownWindow("TAVRIN");
  ASSERT_TRUE(window.has_value()) << "no main window on the desktop";
  usleep(500000);
  ASSERT_TRUE(RunToEnd({"xdotool", "mousemove", "--window", std::to_string(*window),
                        std::to_string(button.left + button.right), std::to_string(button.top + button.bottom),
                        "click", "1"}));
  const std::optional<unsigned long> tool = ShownWindow("KURVETILPASNING");
  ASSERT_TRUE(tool.has_value()) << "the click opened no curve fit";
  // The frame as it stands once the manager and the program have settled.
  std::pair<int, int> place;
  std::vector<unsigned long> frame;
  ShownPicture shown;
  const auto settled = std::chrono::steady_clock::now() + 5s;
  do {
    usleep(200000);
    place = screen_->Place(*tool);
    frame = screen_->Property(*tool, "_NET_FRAME_EXTENTS");
    shown = screen_->Shown(*tool);
  } while ((frame.size() != 4 || place.second + shown.height + static_cast<int>(frame[3]) > 1024) &&
           std::chrono::steady_clock::now() < settled);
  ASSERT_EQ(frame.size(), 4u) << "the manager framed the window";
  const int left = place.first - static_cast<int>(frame[0]);
  const int top = place.second - static_cast<int>(frame[2]);
  const int right = place.first + shown.width + static_cast<int>(frame[1]);
  const int bottom = place.second + shown.height + static_cast<int>(frame[3]);
  ASSERT_LE(right - left, 1280) << "the window fits the screen";
  ASSERT_LE(bottom - top, 1024) << "the window fits the screen";
  EXPECT_GE(left, 0);
  EXPECT_GE(top, 0);
  EXPECT_LE(right, 1280);
  EXPECT_LE(bottom, 1024) << "the bottom buttons are on the screen";
  screen_->AskToClose(*tool);
  const auto closed = std::chrono::steady_clock::now() + 10s;
  while (screen_->ShownWindowNamed("KURVETILPASNING") != 0 && std::chrono::steady_clock::now() < closed) usleep(20000);
  screen_->AskToClose(*window);
  EXPECT_EQ(program.Wait(), 0);
}

// Twice the plain scale, asked for by TAVRIN_SCALE, then by Xft.dpi in the X server's resources.
TEST_F(LauncherOnTheDesktopTest, OnAScreenOfTwiceTheDotsPerInchTheLauncherIsDrawnTwiceTheSizeAndAnswersClicks) {
  if (OnPath("xrdb").empty()) GTEST_SKIP() << "xrdb is needed to set the X server's resources";
  ASSERT_NO_FATAL_FAILURE(UseScreen("2048x1536x24"));

  ASSERT_TRUE(Start("44", "0"));
  UpdateAllWindows();
  const NativeLook look = LookOf(Frame()->m_hWnd);
  const RECT shownPart{look.insets.left, look.insets.top, look.rect.right - look.rect.left - look.insets.right,
                       look.rect.bottom - look.rect.top - look.insets.bottom};
  const Surface plain = WindowSurface(Frame()->m_hWnd)->Crop(shownPart);
  // A control's place in what the desktop window shows.
  auto shownRect = [&](int id) {
    RECT rect{};
    GetWindowRect(driver.FindControl(id), &rect);
    OffsetRect(&rect, -look.rect.left - look.insets.left, -look.rect.top - look.insets.top);
    return rect;
  };
  const RECT button = shownRect(BalanceButtonId);
  const POINT middle{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  const RECT caption = shownRect(MolecularCalculatorCaptionId);
  const RECT doubledCaption{2 * caption.left, 2 * caption.top, 2 * caption.right, 2 * caption.bottom};
  std::optional<std::string> toolCaption;
  driver.Then([&] {
    toolCaption = driver.WindowCaption();
    driver.Key("Escape");
  });
  ASSERT_TRUE(driver.Click(BalanceButtonId));
  ASSERT_TRUE(toolCaption.has_value());
  Stop();

  for (const bool byResources : {false, true}) {
    SCOPED_TRACE(byResources ? "Xft.dpi 192" : "TAVRIN_SCALE 2");
    if (byResources) {
      const std::filesystem::path resources = folder.Path() / "xresources";
      std::ofstream(resources) << "Xft.dpi: 192\n";
      ASSERT_TRUE(RunToEnd({"xrdb", "-nocpp", "-merge", resources.string()}));
    } else {
      setenv("TAVRIN_SCALE", "2", 1);
    }
    Child program({TAVRIN_PROGRAM}, 1);
    unsetenv("TAVRIN_SCALE");
    ASSERT_TRUE(program.Started());
    const std::optional<unsigned long> window = ShownWindow("TAVRIN");
    ASSERT_TRUE(window.has_value()) << "no main window on the desktop";
    const Surface shown = ShownAtSize(*window, 2 * plain.Width(), 2 * plain.Height());
    Save(shown, byResources ? "launcher-xvfb-xftdpi192.png" : "launcher-xvfb-scale2.png");
    EXPECT_EQ(shown.Width(), 2 * plain.Width());
    EXPECT_EQ(shown.Height(), 2 * plain.Height());
    EXPECT_FALSE(SamePixels(shown, Doubled(plain))) << "drawn at the size, not magnified";
    // The same caption text at twice the size: about four times the ink, with edges still about a
    // pixel wide, so a smaller share of it than a magnified picture would have.
    const Surface plainText = plain.Crop(caption);
    const Surface text = shown.Crop(doubledCaption);
    const int plainInk = DarkPixels(plainText);
    const int ink = DarkPixels(text);
    ASSERT_GT(plainInk, 50);
    EXPECT_GT(ink, 3 * plainInk);
    EXPECT_LT(ink, 5 * plainInk);
    EXPECT_LT(4 * EdgePixels(text) * plainInk, 3 * EdgePixels(plainText) * ink);

    ASSERT_TRUE(RunToEnd({"xdotool", "mousemove", "--window", std::to_string(*window), std::to_string(2 * middle.x),
                          std::to_string(2 * middle.y), "click", "1"}));
    const std::optional<unsigned long> tool = ShownWindow(*toolCaption);
    ASSERT_TRUE(tool.has_value()) << "the click opened " << *toolCaption;
    screen_->AskToClose(*tool);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (screen_->ShownWindowNamed(*toolCaption) != 0 && std::chrono::steady_clock::now() < deadline) usleep(20000);
    screen_->AskToClose(*window);
    EXPECT_EQ(program.Wait(), 0);
  }
}

}  // namespace
