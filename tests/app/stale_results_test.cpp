// The balancing, thermochemistry and electrochemistry windows show no result beside input it did not
// come from: each input changed, spoiled, blanked or emptied after a calculation leaves every result
// empty or as a fresh window calculates it, before and after the next calculation.
#include <fstream>
#include <sstream>
#include <string>

#include "calculators/balancing_window.h"
#include "engine/settings/settings.h"
#include "resources/balancing_ids.h"
#include "resources/electrochemistry_ids.h"
#include "resources/thermochemistry_ids.h"
#include "tests/support/result_sweep.h"
#include "thermo_electrochemistry/electrochemistry_window.h"
#include "thermo_electrochemistry/thermochemistry_window.h"

namespace {

std::string ShippedTable(const std::string& name) {
  std::ifstream file(std::string(TAVRIN_SOURCE_DIR) + "/dats/datfiles/atomdata/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class StaleResultsTest : public ResultSweepTest {
 protected:
  StaleResultsTest() {
    WriteTable("thermody.dat", ShippedTable("thermody.dat"));
    WriteTable("redox.dat", ShippedTable("redox.dat"));
    RedoxBalanceOptions = 0;
    RedoxTurnOnSelection = 0;
  }
};

TEST_F(StaleResultsTest, Balancing) {
  Sweep({OpenBalanceDialog,
         {{EquationFieldId, "H2+O2>H2O", "FeS2+O2>Fe3O4+SO2", "H2+Xx>H2O"}},
         CalculateBalanceId,
         {BalancedEquationId, AmountsTableId}});
}

TEST_F(StaleResultsTest, Thermochemistry) {
  Sweep({OpenThermochemistryDialog,
         {{ThermoEquationFieldId, "CH4(g)+O2(g)>CO2(g)+H2O(l)", "H2(g)+O2(g)>H2O(l)", "CH4(g)+O2(g)>CO2(g)+H2O"}},
         ThermoCalculateId,
         {ThermoBalancedEquationId, ThermoTableId, ThermoEnthalpyValueId, ThermoEntropyValueId}});
}

// The cell row, and the cell potential it puts into the Gibbs-energy row.
TEST_F(StaleResultsTest, ElectrochemistryCell) {
  Sweep({OpenElectrochemistryDialog,
         {{LeftHalfReactionId, "Zn > Zn+2 + 2e-", "Fe > Fe+2 + 2e-", "Zn > Zx+2 + 2e-"},
          {LeftPotentialId, "0.7618", "7.618E-1", "0,7618"},
          {RightHalfReactionId, "Cu+2 + 2e- > Cu", "Ag+ + e- > Ag", "Cu+2 + 2e- > Cu + Cu"},
          {RightPotentialId, "0.3419", "0.7996", "0.34V"}},
         CalculateCellId,
         {CellReactionId, CellPotentialId, PotentialFieldId}});
}

// dG = -n F E and -dG = R T ln K, each solved for its empty field, with K beside the second.
TEST_F(StaleResultsTest, ElectrochemistrySolverRows) {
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
