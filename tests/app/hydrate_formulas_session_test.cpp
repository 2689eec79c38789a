// A hydrate written with a dot, the middle dot or the star weighs the same in every window that
// reads formulas, and a fractional count keeps its decimal point: the molecular calculator, the
// balancing window, and the chemicals database's formula information, store and formula search.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/balancing_ids.h"
#include "resources/chemicals_database_ids.h"
#include "resources/formula_info_ids.h"
#include "resources/menu_commands.h"
#include "tests/app/session_runner.h"
#include "tests/app/settings_fixture.h"
#include "tests/support/script_steps.h"

namespace {

namespace fs = std::filesystem;
using namespace steps;

// Molar masses from the element table's atomic masses: Cu 63.546, S 32.066, O 15.9994, H 1.00794,
// Na 22.989767, C 12.011, Ca 40.078, Fe 55.845; water 18.01528.
struct Formula {
  const char* typed;  // UTF-8, as a script types it
  double mass;
};
const Formula Formulas[] = {
    {"CuSO4.5H2O", 249.6856},       // 63.546 + 32.066 + 63.9976 + 5 x 18.01528
    {"CuSO4\u00B75H2O", 249.6856},  // the middle dot
    {"CuSO4*5H2O", 249.6856},
    {"Na2CO3.10H2O", 286.1412},  // 45.979534 + 12.011 + 47.9982 + 10 x 18.01528
    {"CaSO4.0.5H2O", 145.1490},  // 40.078 + 32.066 + 63.9976 + 0.5 x 18.01528
    {"Fe0.95O", 69.0522},        // 0.95 x 55.845 + 15.9994
    {"C3.7H8.1", 52.6052},       // 3.7 x 12.011 + 8.1 x 1.00794
};

// The number after the last '=' of a result line ("Formula mass = 249.686g/mol").
double NumberAfterEquals(const std::string& line) { return std::atof(line.substr(line.rfind('=') + 1).c_str()); }

class HydrateFormulas : public ::testing::Test {
 protected:
  // balancingMiddle: settings line 15, the middle bound of the coefficient search.
  SessionResult Run(const std::string& startupTool, const std::string& script, const std::string& balancingMiddle = "10") {
    std::string settings = SettingsText("44", startupTool);
    std::size_t line15 = 0;
    for (int line = 1; line < 15; ++line) line15 = settings.find('\n', line15) + 1;
    settings.replace(line15, settings.find('\n', line15) - line15, balancingMiddle);
    folder.WriteSettings(settings);
    SessionResult result = RunSession(folder.Path(), script);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.LinesStartingWith("error:").empty()) << result.LinesStartingWith("error:").front();
    return result;
  }

  static std::vector<std::string> Values(const SessionResult& result, int id) {
    std::vector<std::string> values;
    const std::string prefix = TextLine(id, "");
    for (const std::string& line : result.LinesStartingWith(prefix)) values.push_back(line.substr(prefix.size()));
    return values;
  }

  WorkingFolder folder;
};

TEST_F(HydrateFormulas, TheMolecularCalculatorWeighsEveryWriting) {
  constexpr int FormulaId = 10000, CalculateId = 100, ResultId = 10001;
  std::string script = Menu(MolecularCalculatorCommand);
  for (const Formula& formula : Formulas) script += Type(FormulaId, formula.typed) + Click(CalculateId) + Text(ResultId);
  const std::vector<std::string> results = Values(Run("0", script), ResultId);
  ASSERT_EQ(results.size(), std::size(Formulas));
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_NEAR(NumberAfterEquals(results[i]), Formulas[i].mass, 1e-3) << Formulas[i].typed << ": " << results[i];
  }
}

TEST_F(HydrateFormulas, BalancingGivesOffTheHydrateWater) {
  const std::pair<std::string, std::string> cases[] = {
      {"CuSO4.5H2O > CuSO4 + H2O", "CuSO4.5H2O = CuSO4 + 5H2O"},
      {"CuSO4\u00B75H2O > CuSO4 + H2O", "CuSO4\u00B75H2O = CuSO4 + 5H2O"},
      {"CaSO4.0.5H2O > CaSO4 + H2O", "2CaSO4.0.5H2O = 2CaSO4 + H2O"},
      {"Na2CO3.10H2O > Na2CO3 + H2O", "Na2CO3.10H2O = Na2CO3 + 10H2O"},
      {"Fe0.95O + O2 > Fe2O3", "80Fe0.95O + 17O2 = 38Fe2O3"},
  };
  std::string script = Menu(BalanceCommand);
  for (const auto& [typed, balanced] : cases)
    script += Type(EquationFieldId, typed) + Click(CalculateBalanceId) + Text(BalancedEquationId);
  const std::vector<std::string> results = Values(Run("0", script, "1000"), BalancedEquationId);
  ASSERT_EQ(results.size(), std::size(cases));
  for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], cases[i].second);
}

TEST_F(HydrateFormulas, TheDatabaseShowsStoresAndFindsTheHydrate) {
  const fs::path files = folder.Path() / "dats" / "datfiles" / "kjemikal";
  fs::create_directories(files);
  std::ofstream(folder.Path() / "dats" / "opendats.dat", std::ios::binary)
      << "dats\\datfiles\\kjemikal\\hydrates???.dat\n*\n";
  const auto record = [](const std::string& name, const std::string& formula) {
    std::string text = "\\\n";
    for (int line = 2; line <= 200; ++line) text += (line == 3 ? name : line == 8 ? formula : "") + "\n";
    return text;
  };
  std::ofstream(files / "hydrates044.dat", std::ios::binary)
      << record("WATER", "H2O") << record("COPPER SULFATE PENTAHYDRATE", "CuSO4*5H2O")
      << record("GYPSUM PLASTER", "CaSO4*0.5H2O") << "\\\n";

  std::string script;
  for (const Formula& formula : Formulas) {
    script += Type(FormulaFieldId, formula.typed) + Click(FormulaInfoButtonId) + Text(FormulaInfoResultId) +
              Click(FormulaInfoCloseId);
  }
  // The plain formula search, however the hydrate is written, finds the record written with '*'.
  for (const char* sought : {"CuSO4.5H2O", "CuSO4\u00B75H2O", "CaSO4.0.5H2O"})
    script += Type(FormulaSearchFieldId, sought) + Click(SearchFromStartId) + Text(NameFieldId);
  script += Click(NewRecordId) + Type(NameFieldId, "blue vitriol") + Type(FormulaFieldId, "CuSO4.5H2O") +
            Click(StoreRecordId) + Text(FormulaFieldId) + Text(FormulaMassFieldId);
  // The empirical formula stored with the record (the only one that has it) is found from the
  // middle-dot writing.
  script += Click(FormulaModeCountsId) + Type(FormulaSearchFieldId, "CuSO4\u00B75H2O") + Click(SearchFromStartId) +
            Text(NameFieldId);
  const SessionResult result = Run("2", script);

  const std::vector<std::string> masses = Values(result, FormulaInfoResultId);
  ASSERT_EQ(masses.size(), std::size(Formulas));
  for (std::size_t i = 0; i < masses.size(); ++i)
    EXPECT_NEAR(NumberAfterEquals(masses[i]), Formulas[i].mass, 1e-3) << Formulas[i].typed << ": " << masses[i];

  EXPECT_EQ(Values(result, NameFieldId),
            (std::vector<std::string>{"COPPER SULFATE PENTAHYDRATE", "COPPER SULFATE PENTAHYDRATE", "GYPSUM PLASTER",
                                      "BLUE VITRIOL"}));
  EXPECT_EQ(Values(result, FormulaFieldId), std::vector<std::string>{"CuSO4*5H2O"});
  const std::vector<std::string> storedMass = Values(result, FormulaMassFieldId);
  ASSERT_EQ(storedMass.size(), 1u);
  EXPECT_NEAR(std::atof(storedMass[0].c_str()), 249.6856, 1e-3);

  std::ifstream file(files / "hydrates044.dat", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\nBLUE VITRIOL\n"), std::string::npos);
  EXPECT_NE(text.str().find("\nH10O9SCu\n"), std::string::npos) << "the empirical formula of the pentahydrate";
  EXPECT_EQ(text.str().find("5.5"), std::string::npos) << "no O4.5 read from the dot";
}

}  // namespace
