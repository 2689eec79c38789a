// A settings file that cannot be read for a moment at start (write_fault_shim fails every open for
// reading in the working folder until the script's first step): the program says so, runs on its
// default choices, and "Spare alle valg" does not write them over the user's file, which is
// readable again by then.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/session_runner.h"
#include "tests/app/settings_fixture.h"
#include "tests/app/write_faults/read_fault_environment.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingsReadFault, ASettingsFileNotReadAtStartIsNeverSavedOver) {
  WorkingFolder folder;
  const std::string settings = SettingsText("44", "0");
  folder.WriteSettings(settings);
  const std::string from = folder.Path().string() + "-from";
  const std::string until = folder.Path().string() + "-until";
  std::ofstream(from) << "";
  const SessionResult result =
      RunSession(folder.Path(), "signal " + until + "\nmenu 4000\nwindow\nclick 10101\nkey Escape\n", "session",
                 ReadFaultEnvironment(folder.Path(), from, until));
  fs::remove(from);
  fs::remove(until);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.lines,
            (std::vector<std::string>{
                "messagebox: TAVRIN: FILFEIL\\n\\nInnstillingsfilen dats\\tavrpar.dat kunne ikke leses.\\nProgrammet "
                "bruker standardvalgene og\\nskriver ikke over filen.",
                "window: OPPSETT: TAVRPARA",
                "messagebox: TAVRIN: FILFEIL\\n\\nInnstillingsfilen kunne ikke leses ved start\\nog blir ikke skrevet "
                "over!"}));
  EXPECT_EQ(folder.ReadSettings(), settings);
}

}  // namespace
