// The chemicals database window when the database cannot be read for a moment: the step to the
// next record fails (write_fault_shim fails every open for reading in the working folder between
// two "signal" steps of the script), and the user then deletes or overwrites. The window keeps the
// record and its fields, says that the database could not be read, and the write acts on the
// record the fields show. With no record shown, an overwrite or a delete writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "resources/chemicals_database_ids.h"
#include "tests/app/session_runner.h"
#include "tests/app/settings_fixture.h"
#include "tests/support/script_steps.h"
#include "tests/app/write_faults/read_fault_environment.h"

namespace {

namespace fs = std::filesystem;
using namespace steps;

const fs::path DatabaseFile = fs::path("dats") / "datfiles" / "kjemikal" / "first047.dat";

std::string Record(const std::map<int, std::string>& lines) {
  std::string text = "\\\n";
  for (int line = 2; line <= 200; ++line) {
    const auto found = lines.find(line);
    text += (found != lines.end() ? found->second : "") + "\n";
  }
  return text;
}

// Hydrogen chloride with the fields a user fills (its values from the CRC Handbook).
const std::map<int, std::string> HydrogenChloride = {
    {3, "HYDROGENKLORID"}, {5, "7647-01-0"}, {7, "HYDROGEN CHLORIDE"}, {8, "HCl"}, {10, "36.460000"},
    {11, "H1Cl1"},         {14, "fargel\xF8s"}, {22, "gass"},             {27, "stikkende"}, {39, "HCl"},
    {54, "-114.17"},       {73, "-85"},      {184, "823 g/L"},         {157, "CRC"},     {181, "SYRE"}};

class DatabaseReadFault : public ::testing::Test {
 protected:
  DatabaseReadFault() {
    folder.WriteSettings(SettingsText("47", "2"));
    std::ofstream(folder.Path() / "dats" / "opendats.dat", std::ios::binary)
        << "dats\\datfiles\\kjemikal\\first???.dat\n*\n";
    fs::create_directories((folder.Path() / DatabaseFile).parent_path());
    std::ofstream(folder.Path() / DatabaseFile, std::ios::binary)
        << Record({{3, "VANN"}, {8, "H2O"}}) + Record(HydrogenChloride) + Record({{3, "ETANOL"}, {8, "C2H5OH"}}) +
               "\\\n";
  }

  std::string Marker(const std::string& name) const { return folder.Path().string() + "-" + name; }

  // Reads fail after the step "signal <from>" and until the step "signal <until>".
  SessionResult Run(const std::string& script) {
    const SessionResult result =
        RunSession(folder.Path(), script, "session",
                   ReadFaultEnvironment(folder.Path(), Marker("from"), Marker("until")));
    fs::remove(Marker("from"));
    fs::remove(Marker("until"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.LinesStartingWith("error:").empty()) << result.LinesStartingWith("error:").front();
    return result;
  }

  std::string FailedNextStep() const {
    return "signal " + Marker("from") + "\n" + Click(NextRecordId) + "signal " + Marker("until") + "\n";
  }

  std::string ReadDatabase() const {
    std::ostringstream text;
    text << std::ifstream(folder.Path() / DatabaseFile, std::ios::binary).rdbuf();
    return text.str();
  }

  static std::vector<std::string> Values(const SessionResult& result, int id) {
    return result.ValuesAfter(TextLine(id, ""));
  }

  static int Messages(const SessionResult& result, const std::string& headline) {
    return static_cast<int>(result.LinesStartingWith("messagebox: TAVRIN: " + headline).size());
  }

  static std::string Shown() {
    return Text(NameFieldId) + Text(CasFieldId) + Text(MeltingPointId) + Text(RecordPositionFieldId);
  }

  WorkingFolder folder;
};

TEST_F(DatabaseReadFault, AFailedStepKeepsTheRecordAndDeleteRemovesTheRecordShown) {
  const SessionResult result = Run(Click(NextRecordId) + FailedNextStep() + Shown() + "answer yes\n" +
                                   Click(DeleteRecordId) + Shown() + Items(NameSearchComboId));
  EXPECT_EQ(Messages(result, "DATABASEN KAN IKKE LESES"), 1);
  EXPECT_EQ(Values(result, NameFieldId), (std::vector<std::string>{"HYDROGENKLORID", "ETANOL"}));
  EXPECT_EQ(Values(result, CasFieldId), (std::vector<std::string>{"7647-01-0", ""}));
  EXPECT_EQ(Values(result, MeltingPointId), (std::vector<std::string>{"-114.17", ""}));
  EXPECT_EQ(Values(result, RecordPositionFieldId), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(result.LinesStartingWith("items ").front(), ItemsLine(NameSearchComboId, "ETANOL\\tVANN"));
  EXPECT_EQ(ReadDatabase(), Record({{3, "VANN"}, {8, "H2O"}}) + Record({{3, "ETANOL"}, {8, "C2H5OH"}}) + "\\\n");
}

TEST_F(DatabaseReadFault, AFailedStepKeepsTheFieldsThatAnOverwriteThenStores) {
  const SessionResult result = Run(Click(NextRecordId) + FailedNextStep() + Type(AltNameFieldId, "saltsyregass") +
                                   Click(OverwriteRecordId) + Shown() + Items(NameSearchComboId));
  EXPECT_EQ(Messages(result, "DATABASEN KAN IKKE LESES"), 1);
  EXPECT_EQ(Values(result, NameFieldId), std::vector<std::string>{"HYDROGENKLORID"});
  EXPECT_EQ(Values(result, RecordPositionFieldId), std::vector<std::string>{"2"});
  const std::string database = ReadDatabase();
  const std::size_t second = database.find("\\\n", 1);
  ASSERT_NE(second, std::string::npos);
  std::vector<std::string> lines = {""};  // from line 1, the backslash line
  std::istringstream text(database.substr(second));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 200u);
  EXPECT_EQ(lines[4], "SALTSYREGASS");
  // Lines 10, 11 and 39 are computed from the formula when a record is stored.
  for (const auto& [line, value] : HydrogenChloride) {
    if (line == 10 || line == 11 || line == 39) continue;
    EXPECT_EQ(lines[static_cast<std::size_t>(line)], value) << "line " << line;
  }
  EXPECT_NE(database.find(Record({{3, "ETANOL"}, {8, "C2H5OH"}}) + "\\\n"), std::string::npos);
  EXPECT_EQ(result.LinesStartingWith("items ").front(), ItemsLine(NameSearchComboId, "ETANOL\\tHYDROGENKLORID\\tVANN"));
}

// The window opened while the list of database files could not be read (a folder stood in its
// place, put back once the window is open): it shows no record, and an overwrite or a delete of
// what it does not show is refused.
TEST_F(DatabaseReadFault, WithNoRecordShownOverwriteAndDeleteWriteNothing) {
  const std::string before = ReadDatabase();
  const fs::path list = folder.Path() / "dats" / "opendats.dat";
  const fs::path kept = folder.Path() / "kept-opendats.dat";
  fs::rename(list, kept);
  fs::create_directory(list);
  std::thread putBack([&] {
    while (!fs::exists(Marker("open"))) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fs::remove(list);
    fs::rename(kept, list);
    std::ofstream(Marker("list-back")) << "";
  });
  const SessionResult result =
      Run("signal " + Marker("open") + "\nwait " + Marker("list-back") + "\n" + Shown() + Type(NameFieldId, "klor") +
          Click(OverwriteRecordId) + "answer yes\n" + Click(DeleteRecordId) + Shown());
  putBack.join();
  fs::remove(Marker("open"));
  fs::remove(Marker("list-back"));
  EXPECT_EQ(Messages(result, "DATABASELISTE MANGLER"), 1);
  EXPECT_EQ(Messages(result, "INGEN POST VISES"), 2);
  EXPECT_EQ(Values(result, NameFieldId), (std::vector<std::string>{"", "klor"}));
  EXPECT_EQ(ReadDatabase(), before);
}

}  // namespace
