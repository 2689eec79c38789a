#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "resources/launcher_form_ids.h"
#include "tests/support/script_steps.h"
#include "tests/app/settings_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// The launcher copies the shipped data files into the user's data folder and starts the program
// there; what is there already stays as it is.
TEST(LauncherTest, CopiesOnlyMissingDataFilesAndStartsTheProgramInTheDataFolder) {
  WorkingFolder shipped;
  WorkingFolder home;
  fs::create_directories(shipped.Path() / "dats" / "datfiles" / "atomdata");
  shipped.WriteSettings(SettingsText("47", "0"));
  std::ofstream(shipped.Path() / "dats" / "datfiles" / "atomdata" / "balequ.dat", std::ios::binary) << "H2 + O2\n";
  fs::permissions(shipped.SettingsPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path script = home.Path() / "session.script";
  std::ofstream(script) << steps::Text(PeriodicTableCaptionId);
  const fs::path output = home.Path() / "session.out";
  const std::string command = "XDG_DATA_HOME='" + home.Path().string() +
                              "' TAVRIN_PROGRAM='" TAVRIN_PROGRAM "' TAVRIN_DATS='" +
                              (shipped.Path() / "dats").string() + "' TAVRIN_SCRIPT='" + script.string() +
                              "' '" TAVRIN_LAUNCHER "' > '" + output.string() + "' 2>&1";
  const fs::path data = home.Path() / "tavrin" / "dats";

  ASSERT_EQ(std::system(command.c_str()), 0) << Read(output);
  EXPECT_EQ(Read(output), steps::TextLine(PeriodicTableCaptionId, "  Periodesystemet") + "\n");
  EXPECT_EQ(Read(data / "tavrpar.dat"), SettingsText("47", "0"));
  EXPECT_EQ(Read(data / "datfiles" / "atomdata" / "balequ.dat"), "H2 + O2\n");
  EXPECT_NE(fs::status(data / "tavrpar.dat").permissions() & fs::perms::owner_write, fs::perms::none);

  std::ofstream(data / "tavrpar.dat", std::ios::binary) << SettingsText("44", "0");
  fs::remove(data / "datfiles" / "atomdata" / "balequ.dat");
  ASSERT_EQ(std::system(command.c_str()), 0) << Read(output);
  EXPECT_EQ(Read(output), steps::TextLine(PeriodicTableCaptionId, "   Periodic Table") + "\n");
  EXPECT_EQ(Read(data / "tavrpar.dat"), SettingsText("44", "0"));
  EXPECT_EQ(Read(data / "datfiles" / "atomdata" / "balequ.dat"), "H2 + O2\n");
}

// Every file and folder under a folder, by their paths relative to it.
std::set<std::string> TreeOf(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

// A relative or empty XDG_DATA_HOME is ignored with a word on standard error, and the data folder
// is the one in the home folder; one that cannot be made stops the launcher before it copies
// anything. Nothing is made in the shipped tree or in the folder the launcher was started in.
TEST(LauncherTest, ARelativeEmptyOrUnwritableDataHomeMakesNoFoldersElsewhere) {
  struct Case {
    std::string dataHome;  // as the variable is set
    bool started;          // whether the program runs
    std::string standardError;
  };
  const std::string blocker = "a-file";  // a folder cannot be made inside a file, not even by root
  const std::vector<Case> cases = {
      {"rel", true, "tavrin: XDG_DATA_HOME='rel' is not an absolute path and is ignored; using {home}/.local/share\n"},
      {"", true, "tavrin: XDG_DATA_HOME='' is not an absolute path and is ignored; using {home}/.local/share\n"},
      {"{blocker}/inside", false, "tavrin: the data folder {blocker}/inside/tavrin/dats cannot be made or written\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE("XDG_DATA_HOME=" + test.dataHome);
    WorkingFolder shipped;
    WorkingFolder home;
    WorkingFolder started;
    shipped.WriteSettings(SettingsText("47", "0"));
    std::ofstream(home.Path() / blocker) << "x";
    const std::set<std::string> shippedTree = TreeOf(shipped.Path());
    const std::set<std::string> startedTree = TreeOf(started.Path());
    const fs::path script = home.Path() / "session.script";
    std::ofstream(script) << steps::Text(PeriodicTableCaptionId);
    const fs::path output = home.Path() / "session.out";
    const fs::path errors = home.Path() / "session.err";
    const auto filledIn = [&](std::string text) {
      for (const auto& [word, value] : {std::pair<std::string, std::string>{"{blocker}", (home.Path() / blocker).string()},
                                        {"{home}", home.Path().string()}})
        if (const auto at = text.find(word); at != std::string::npos) text.replace(at, word.size(), value);
      return text;
    };
    const std::string dataHome = filledIn(test.dataHome);
    // A launcher that made folders within the folders it copies would not end by itself.
    const std::string command = "cd '" + started.Path().string() + "' && HOME='" + home.Path().string() +
                                "' XDG_DATA_HOME='" + dataHome + "' TAVRIN_PROGRAM='" TAVRIN_PROGRAM
                                "' TAVRIN_DATS='" + (shipped.Path() / "dats").string() + "' TAVRIN_SCRIPT='" +
                                script.string() + "' timeout 60 '" TAVRIN_LAUNCHER "' > '" + output.string() + "' 2> '" +
                                errors.string() + "'";

    const int status = std::system(command.c_str());
    EXPECT_EQ(Read(errors), filledIn(test.standardError));
    EXPECT_EQ(TreeOf(shipped.Path()), shippedTree);
    EXPECT_EQ(TreeOf(started.Path()), startedTree);
    if (test.started) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(Read(output), steps::TextLine(PeriodicTableCaptionId, "  Periodesystemet") + "\n");
      EXPECT_EQ(Read(home.Path() / ".local" / "share" / "tavrin" / "dats" / "tavrpar.dat"), SettingsText("47", "0"));
    } else {
      EXPECT_NE(status, 0);
      EXPECT_EQ(Read(output), "");
      EXPECT_FALSE(fs::exists(home.Path() / ".local"));
    }
  }
}

}  // namespace
