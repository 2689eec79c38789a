// The quick editor adds a phrase while its phrase file cannot be read for a moment
// (write_fault_shim fails every open for reading in the working folder between two "signal" steps):
// it says that the list could not be read and nothing was stored, the list shows what it showed
// before, and the file is as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/chemicals_database_ids.h"
#include "resources/quick_edit_ids.h"
#include "resources/safety_sheet_ids.h"
#include "tests/app/session_runner.h"
#include "tests/app/settings_fixture.h"
#include "tests/support/script_steps.h"
#include "tests/app/write_faults/read_fault_environment.h"

namespace {

namespace fs = std::filesystem;
using namespace steps;

TEST(QuickEditReadFault, APhraseAddedWhileTheFileCannotBeReadIsSaidNotStored) {
  WorkingFolder folder;
  folder.WriteSettings(SettingsText("47", "2"));
  const fs::path databaseFolder = folder.Path() / "dats" / "datfiles" / "kjemikal";
  const fs::path phrases = folder.Path() / "dats" / "datfiles" / "fastedit" / "lagring.dat";
  fs::create_directories(databaseFolder);
  fs::create_directories(phrases.parent_path());
  std::ofstream(folder.Path() / "dats" / "opendats.dat", std::ios::binary)
      << "dats\\datfiles\\kjemikal\\first???.dat\n*\n";
  std::string record = "\\\n\nVANN\n";
  for (int line = 4; line <= 200; ++line) record += "\n";
  std::ofstream(databaseFolder / "first047.dat", std::ios::binary) << record << "\\\n";
  const std::string before = "Kj\xF8lig.\nT\xF8rt.\n";
  std::ofstream(phrases, std::ios::binary) << before;
  const std::string from = folder.Path().string() + "-from";
  const std::string until = folder.Path().string() + "-until";

  const SessionResult result = RunSession(
      folder.Path(),
      Click(ShowSafetySheetButtonId) + Click(QuickEditButtonId) + Click(StorageCategoryId) + Items(PhraseListId) +
          Select(PhraseListId, 0) + Type(NewPhraseFieldId, "Luftig.") + "signal " + from + "\n" +
          Click(InsertAfterId) + "signal " + until + "\n" + Items(PhraseListId) + "key Escape\n" +
          Click(SheetCloseId) + Click(DatabaseCloseId),
      "session",
      ReadFaultEnvironment(folder.Path(), from, until));
  fs::remove(from);
  fs::remove(until);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.LinesStartingWith("error:").empty()) << result.LinesStartingWith("error:").front();
  EXPECT_EQ(result.LinesStartingWith("messagebox:"),
            std::vector<std::string>{"messagebox: TAVRIN: FILLESEFEIL\\n\\nListen kunne ikke leses fra\\n"
                                     "DATS\\datfiles\\fastedit\\lagring.dat,\\nog ingenting ble lagret!"});
  const std::vector<std::string> lists = result.LinesStartingWith("items ");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1], lists[0]);
  std::ostringstream after;
  after << std::ifstream(phrases, std::ios::binary).rdbuf();
  EXPECT_EQ(after.str(), before);
}

}  // namespace
