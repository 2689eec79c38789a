// The windows that balance equations and what they show beside their input. Equations whose species
// make more than one independent reaction: each window says so in its result field, in its language,
// and shows no coefficients, amounts, sums or cell potential, while equations with one reaction
// balance as before. No result beside input it did not come from: each input changed, spoiled,
// blanked or emptied after a calculation leaves every result empty or as a fresh window calculates
// it, before and after the next calculation.
#include <string>
#include <vector>

#include "calculators/balancing_window.h"
#include "engine/settings/settings.h"
#include "resources/balancing_ids.h"
#include "resources/electrochemistry_ids.h"
#include "resources/thermochemistry_ids.h"
#include "tests/support/result_sweep.h"
#include "tests/support/shipped_table.h"
#include "thermo_electrochemistry/electrochemistry_window.h"
#include "thermo_electrochemistry/thermochemistry_window.h"

namespace {

const char* const EnglishLine = "Error 28 :Sum of independent reactions, not fixed by atoms/charge: balance each apart !";
const char* const NorwegianLine = "Feil 28 :Uavhengige reaksjoner, ubestemt av atomer/ladning: balanser hver for seg !";

// What a window shows after Calculate: its result line and every other result field.
struct Shown {
  std::string line;
  std::vector<std::string> others;
  bool operator==(const Shown&) const = default;
};

class EquationWindowsTest : public ResultSweepTest {
 protected:
  EquationWindowsTest() {
    WriteTable("thermody.dat", ShippedTable("thermody.dat"));
    WriteTable("redox.dat", ShippedTable("redox.dat"));
    RedoxBalanceOptions = 0;
    RedoxTurnOnSelection = 0;
  }

  Shown Balancing(const std::string& equation) {
    Shown shown;
    InWindow(OpenBalanceDialog, {[&] { Put(EquationFieldId, equation); },
                                 [&] { driver.Click(CalculateBalanceId); },
                                 [&] { shown = {Text(BalancedEquationId), {Text(AmountsTableId)}}; }});
    return shown;
  }
  Shown Thermochemistry(const std::string& equation) {
    Shown shown;
    InWindow(OpenThermochemistryDialog,
             {[&] { Put(ThermoEquationFieldId, equation); }, [&] { driver.Click(ThermoCalculateId); },
              [&] {
                shown = {Text(ThermoBalancedEquationId),
                         {Text(ThermoTableId), Text(ThermoEnthalpyValueId), Text(ThermoEntropyValueId)}};
              }});
    return shown;
  }
  // A whole reaction in the left field, or two half reactions, each with a potential.
  Shown Electrochemistry(const std::string& left, const std::string& right) {
    Shown shown;
    InWindow(OpenElectrochemistryDialog, {[&] {
                                            Put(LeftHalfReactionId, left);
                                            Put(LeftPotentialId, "1.5");
                                            Put(RightHalfReactionId, right);
                                            Put(RightPotentialId, right.empty() ? "" : "-0.5");
                                          },
                                          [&] { driver.Click(CalculateCellId); },
                                          [&] {
                                            shown = {Text(CellReactionId),
                                                     {Text(CellPotentialId), Text(PotentialFieldId)}};
                                          }});
    return shown;
  }
};

TEST_F(EquationWindowsTest, SeveralIndependentReactionsGetAMessageAndNoCoefficients) {
  // Kernel dimensions 2, 2, 2, 3 and 3 (distinct species less the rank of their element and charge rows).
  const char* const equations[] = {"H2O2+MnO4-+H+>O2+Mn+2+H2O", "PbS+O3>PbSO4+O2", "Cl2 + OH- > Cl- + ClO- + ClO3- + H2O",
                                   "Cl2+OH->Cl-+ClO-+ClO2-+ClO3-+H2O", "CH4+C2H6+C3H8+O2>CO2+H2O"};
  for (int language : {EnglishLanguage, NorwegianLanguage}) {
    Language scope(language);
    const std::string line = language == EnglishLanguage ? EnglishLine : NorwegianLine;
    for (const char* equation : equations) {
      EXPECT_EQ(Balancing(equation), (Shown{line, {""}})) << equation;
      EXPECT_EQ(Electrochemistry(equation, ""), (Shown{line, {"", ""}})) << equation;
    }
    EXPECT_EQ(Thermochemistry("CH4(g)+O2(g)>CO2(g)+H2O(l)+CO(g)"), (Shown{line, {"", "", ""}}));
    EXPECT_EQ(Thermochemistry("PbS(s)+O3(g)>PbSO4(s)+O2(g)"), (Shown{line, {"", "", ""}}));
    // Hydrogen peroxide oxidised by permanganate from the two shipped half reactions: without
    // their electrons the joined species leave two reactions free.
    EXPECT_EQ(Electrochemistry("H2O2 > O2 + 2H+ + 2e-", "MnO4- + 8H+ + 5e- > Mn+2 + 4H2O"), (Shown{line, {"", ""}}));
  }
}

TEST_F(EquationWindowsTest, OneReactionBalancesAsBefore) {
  Language english(EnglishLanguage);
  const Shown balanced = Balancing("Fe+2+MnO4-+H+>Fe+3+Mn+2+H2O");
  EXPECT_EQ(balanced.line, "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O");
  EXPECT_FALSE(balanced.others[0].empty());
  // dH = -393.51 + 2(-285.83) - (-74.6) = -890.57 kJ from the shipped NBS data.
  const Shown thermo = Thermochemistry("CH4(g)+O2(g)>CO2(g)+H2O(l)");
  EXPECT_EQ(thermo.line, "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.57kJ");
  EXPECT_EQ(thermo.others[1], "-890.57 kJ");
  EXPECT_EQ(Electrochemistry("Fe+2 > Fe+3 + e-", "MnO4- + 8H+ + 5e- > Mn+2 + 4H2O"),
            (Shown{"5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O", {"1.0", "1.0"}}));
  // Ozone alone: its species would also balance as 2O3 > 3O2, so the half reaction keeps the
  // coefficients it is written with; written ones that do not balance get the message.
  EXPECT_EQ(Electrochemistry("O3 + 2H+ + 2e- > O2 + H2O", ""), (Shown{"O3 + 2H+ + 2e- = O2 + H2O", {"1.5", "1.5"}}));
  EXPECT_EQ(Electrochemistry("O3 + H+ + 2e- > O2 + H2O", ""), (Shown{EnglishLine, {"", ""}}));
}

TEST_F(EquationWindowsTest, ResultsFollowTheInputsBalancing) {
  Sweep({OpenBalanceDialog,
         {{EquationFieldId, "H2+O2>H2O", "FeS2+O2>Fe3O4+SO2", "H2+Xx>H2O"}},
         CalculateBalanceId,
         {BalancedEquationId, AmountsTableId}});
}

TEST_F(EquationWindowsTest, ResultsFollowTheInputsThermochemistry) {
  Sweep({OpenThermochemistryDialog,
         {{ThermoEquationFieldId, "CH4(g)+O2(g)>CO2(g)+H2O(l)", "H2(g)+O2(g)>H2O(l)", "CH4(g)+O2(g)>CO2(g)+H2O"}},
         ThermoCalculateId,
         {ThermoBalancedEquationId, ThermoTableId, ThermoEnthalpyValueId, ThermoEntropyValueId}});
}

// The cell row, and the cell potential it puts into the Gibbs-energy row.
TEST_F(EquationWindowsTest, ResultsFollowTheInputsElectrochemistryCell) {
  Sweep({OpenElectrochemistryDialog,
         {{LeftHalfReactionId, "Zn > Zn+2 + 2e-", "Fe > Fe+2 + 2e-", "Zn > Zx+2 + 2e-"},
          {LeftPotentialId, "0.7618", "7.618E-1", "0,7618"},
          {RightHalfReactionId, "Cu+2 + 2e- > Cu", "Ag+ + e- > Ag", "Cu+2 + 2e- > Cu + Cu"},
          {RightPotentialId, "0.3419", "0.7996", "0.34V"}},
         CalculateCellId,
         {CellReactionId, CellPotentialId, PotentialFieldId}});
}

// dG = -n F E and -dG = R T ln K, each solved for its empty field, with K beside the second.
TEST_F(EquationWindowsTest, ResultsFollowTheInputsElectrochemistrySolverRows) {
  Sweep({OpenElectrochemistryDialog,
         {{PotentialFieldId, "1.10", "0.46", "1,10"}, {ElectronsFieldId, "-2", "-4", "-2e"}},
         SolveGibbsRowId,
         {GibbsEnergyFieldId}});
  Sweep({OpenElectrochemistryDialog,
         {{GibbsEnergyFieldId, "-212267", "-177532", "x"}, {ElectronsFieldId, "-2", "-4", "--2"}},
         SolveGibbsRowId,
         {PotentialFieldId}});
  Sweep({OpenElectrochemistryDialog,
         {{TemperatureFieldId, "298.15", "310", "298,15"}, {EquilibriumGibbsFieldId, "212267", "1000", "2.1.2"}},
         SolveEquilibriumRowId,
         {LnKFieldId, EquilibriumConstantId}});
  Sweep({OpenElectrochemistryDialog,
         {{TemperatureFieldId, "298.15", "350", "K"}, {LnKFieldId, "2", "-3", "ln 2"}},
         SolveEquilibriumRowId,
         {EquilibriumGibbsFieldId, EquilibriumConstantId}});
}

}  // namespace
