// A substance that thermody.dat holds condensed (solid or liquid) and as a gas must not contradict
// itself: the difference of its two enthalpies of formation is the enthalpy of the change of
// state, which a handbook gives, and the difference of its Gibbs energies must have the sign its
// boiling point gives (positive when the condensed state is the stable one at 25 degrees C).

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/records/record_file.h"
#include "tests/engine/test_support.h"

namespace {

const std::string AtomData = TAVRIN_SOURCE_DIR "/dats/datfiles/atomdata/";
const std::string HandbookFile = TAVRIN_SOURCE_DIR "/tests/thermo_electrochemistry/handbook_phase_changes.txt";

constexpr double Temperature = 298.15;     // K
constexpr double EnthalpyTolerance = 1.0;  // kJ/mol

std::string FormulaOf(const std::string& key) { return key.substr(0, key.rfind('(')); }
std::string PhaseOf(const std::string& key) { return key.substr(key.rfind('(')); }

struct StandardData {
  double enthalpy = 0.0, gibbs = 0.0;
};

// thermody.dat by formula and then phase: line 2 the key "formula(phase)", 6 dfH, 7 dfG.
std::map<std::string, std::map<std::string, StandardData>> SpeciesByFormula() {
  std::map<std::string, std::map<std::string, StandardData>> species;
  for (const auto& record : RecordsOf(SplitLines(ReadBytes(AtomData + "thermody.dat")))) {
    const std::string key = RecordLine(record, 2);
    species[FormulaOf(key)][PhaseOf(key)] = {std::stod(RecordLine(record, 6)), std::stod(RecordLine(record, 7))};
  }
  return species;
}

struct HandbookChange {
  std::string condensed, gas;
  bool hasEnthalpy = false, hasTemperature = false;
  double enthalpy = 0.0, temperature = 0.0;
};

std::vector<HandbookChange> HandbookChanges() {
  std::vector<HandbookChange> changes;
  for (const std::string& line : SplitLines(ReadBytes(HandbookFile))) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    HandbookChange change;
    std::string enthalpy, temperature;
    fields >> change.condensed >> change.gas >> enthalpy >> temperature;
    change.hasEnthalpy = enthalpy != "-";
    if (change.hasEnthalpy) change.enthalpy = std::stod(enthalpy);
    change.hasTemperature = temperature != "-";
    // A lower bound (">3908") decides the sign as well as the temperature itself.
    const bool lowerBound = temperature.starts_with('>');
    if (change.hasTemperature) change.temperature = std::stod(temperature.substr(lowerBound ? 1 : 0));
    changes.push_back(change);
  }
  return changes;
}

TEST(PhaseChanges, EverySubstanceInTwoStatesHasItsHandbookLine) {
  std::map<std::pair<std::string, std::string>, int> listed;
  for (const HandbookChange& change : HandbookChanges()) ++listed[{change.condensed, change.gas}];
  int pairs = 0;
  for (const auto& [formula, phases] : SpeciesByFormula()) {
    for (const char* condensed : {"(s)", "(l)"}) {
      if (!phases.contains(condensed) || !phases.contains("(g)")) continue;
      ++pairs;
      EXPECT_EQ((listed[{formula + condensed, formula + "(g)"}]), 1)
          << formula << condensed << " and " << formula << "(g) need one line in the handbook file";
    }
  }
  EXPECT_EQ(pairs, static_cast<int>(HandbookChanges().size())) << "a handbook line names no pair of the table";
  EXPECT_GE(pairs, 16);
}

TEST(PhaseChanges, EnthalpiesAgreeWithTheHandbookAndGibbsEnergiesWithTheBoilingPoint) {
  const auto species = SpeciesByFormula();
  int enthalpiesChecked = 0, signsChecked = 0;
  for (const HandbookChange& change : HandbookChanges()) {
    const auto substance = species.find(FormulaOf(change.condensed));
    ASSERT_NE(substance, species.end()) << change.condensed;
    const auto& phases = substance->second;
    ASSERT_TRUE(phases.contains(PhaseOf(change.condensed)) && phases.contains(PhaseOf(change.gas))) << change.gas;
    const StandardData& condensed = phases.at(PhaseOf(change.condensed));
    const StandardData& gas = phases.at(PhaseOf(change.gas));
    if (change.hasEnthalpy) {
      EXPECT_NEAR(gas.enthalpy - condensed.enthalpy, change.enthalpy, EnthalpyTolerance)
          << change.condensed << " = " << change.gas;
      ++enthalpiesChecked;
    }
    if (change.hasTemperature) {
      // Above its boiling point the gas is the stable state and the change runs by itself.
      const double gibbs = gas.gibbs - condensed.gibbs;
      if (change.temperature > Temperature)
        EXPECT_GT(gibbs, 0.0) << change.condensed << " boils at " << change.temperature << " K";
      else
        EXPECT_LT(gibbs, 0.0) << change.condensed << " boils at " << change.temperature << " K";
      ++signsChecked;
    }
  }
  EXPECT_GE(enthalpiesChecked, 14);
  EXPECT_GE(signsChecked, 15);
}

}  // namespace
