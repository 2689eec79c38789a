// Every record of the two shipped tables as its window loads it: the window's calculation with the
// stored constant shows no message and finite results.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/records/record_file.h"
#include "solution_chemistry/model/acid_base_calculation.h"
#include "solution_chemistry/model/dissociation_tables.h"
#include "solution_chemistry/model/solubility_calculation.h"

namespace {

const std::string AtomData = TAVRIN_SOURCE_DIR "/dats/datfiles/atomdata/";

bool FinitePositive(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  return std::isfinite(value) && value > 0.0;
}

TEST(ShippedTablesInWindows, EverySaltDissolvesInOneKilogram) {
  const auto records = ReadRecordFile(AtomData + "solprod.dat");
  ASSERT_GE(records.size(), 50u);
  for (const auto& record : records) {
    SolubilityInput input;
    input.equation = {RecordLine(record, FormulaLine), RecordLine(record, CationLine), RecordLine(record, AnionLine),
                      RecordLine(record, CrystalWaterLine)};
    input.ksp = RecordLine(record, ConstantLine);
    input.solvent = "1";
    const SolubilityResult result = CalculateSolubility(input);
    const std::string& key = input.equation[0];
    EXPECT_EQ(result.message, SolubilityMessage::None) << key;
    ASSERT_TRUE(result.computed) << key;
    for (const std::string* shown : {&result.amounts[0], &result.masses[0], &result.totalCation, &result.totalAnion})
      EXPECT_TRUE(FinitePositive(*shown)) << key << ": " << *shown;
  }
}

TEST(ShippedTablesInWindows, EveryAcidAndBaseAtConcentrationOne) {
  const auto records = ReadRecordFile(AtomData + "acconst.dat");
  ASSERT_GE(records.size(), 40u);
  for (const auto& record : records) {
    AcidBaseInput input;
    input.formula = RecordLine(record, FormulaLine);
    input.ion = RecordLine(record, CationLine);
    input.conjugate = RecordLine(record, AnionLine);
    input.constant = RecordLine(record, ConstantLine);
    input.initial = "1";
    const AcidBaseResult result = CalculateWeakAcidBase(input);
    EXPECT_TRUE(result.messages.empty()) << input.formula;
    for (const std::string* shown : {&result.ionConcentration, &result.undissociated, &result.pH, &result.pK})
      EXPECT_TRUE(FinitePositive(*shown)) << input.formula << ": " << *shown;
  }
}

// The charge of a formula as the tables write it: a trailing sign and count ("HPO4-2", "NH4+").
int ChargeOf(const std::string& formula) {
  const std::size_t sign = formula.find_last_of("+-");
  if (sign == std::string::npos) return 0;
  const int count = sign + 1 < formula.size() ? std::atoi(formula.c_str() + sign + 1) : 1;
  return formula[sign] == '+' ? count : -count;
}

// The exact solution of an ampholyte HA of charge z in water, C0 of it with a spectator counter-ion
// of charge -z C0: the whole charge balance
//   -z C0 + (z + 1) [H2A] + z [HA] + (z - 1) [A] + [H3O+] - Kw / [H3O+] = 0,
// with [H2A] : [HA] : [A] = h^2 : K1 h : K1 K2, solved for h by bisection in long double.
struct ExactAmpholyte {
  long double h, h2a, ha, a;
};

ExactAmpholyte SolveChargeBalance(int z, long double c0, long double k1, long double k2) {
  const long double kw = 1E-14L;
  auto at = [&](long double h) {
    const long double d = h * h + k1 * h + k1 * k2;
    return ExactAmpholyte{h, c0 * h * h / d, c0 * k1 * h / d, c0 * k1 * k2 / d};
  };
  auto charge = [&](const ExactAmpholyte& s) {
    return -z * c0 + (z + 1) * s.h2a + z * s.ha + (z - 1) * s.a + s.h - kw / s.h;
  };
  long double low = -40.0L, high = 1.0L;  // log10 h
  for (int step = 0; step < 300; ++step) {
    const long double middle = (low + high) / 2;
    (charge(at(std::pow(10.0L, middle))) < 0 ? low : high) = middle;
  }
  return at(std::pow(10.0L, (low + high) / 2));
}

// Every species that is the acid of one record of the shipped table and the base of another is
// solved as an ampholyte, at 0.1, 0.01 and 0.001 M, and agrees with the exact charge balance to the
// digits shown; the window names the two constants. 0.1 M HCO3- has pH 8.34, HPO4-2 9.7, HS- 10.
TEST(ShippedTablesInWindows, EveryAmpholyteAgreesWithTheWholeChargeBalance) {
  std::vector<AcidBaseRecord> table;
  for (const auto& record : ReadRecordFile(AtomData + "acconst.dat"))
    table.push_back({RecordLine(record, FormulaLine), RecordLine(record, CationLine), RecordLine(record, AnionLine),
                     RecordLine(record, ConstantLine)});
  std::vector<std::string> ampholytes;
  for (const AcidBaseRecord& own : table) {
    if (own.ion != "H3O+") continue;
    for (const AcidBaseRecord& lower : table) {
      if (lower.ion != "H3O+" || lower.conjugate != own.formula) continue;
      ampholytes.push_back(own.formula);
      for (const char* initial : {"0.1", "0.01", "0.001"}) {
        SCOPED_TRACE(own.formula + " at " + initial);
        AcidBaseInput input{.formula = own.formula, .ion = own.ion, .conjugate = own.conjugate,
                            .initial = initial, .constant = own.constant, .table = table};
        const AcidBaseResult result = CalculateWeakAcidBase(input);
        ASSERT_EQ(result.messages, std::vector<AcidBaseMessage>{});
        ASSERT_TRUE(result.ampholyte);
        EXPECT_EQ(result.ampholyte->otherKey, lower.formula);
        EXPECT_EQ(result.ampholyte->otherConstant, lower.constant);
        EXPECT_EQ(result.ampholyte->otherSpecies, lower.formula);
        const ExactAmpholyte exact = SolveChargeBalance(ChargeOf(own.formula), std::strtold(initial, nullptr),
                                                        std::strtold(lower.constant.c_str(), nullptr),
                                                        std::strtold(own.constant.c_str(), nullptr));
        const auto agrees = [](const std::string& shown, long double value) {
          return std::fabs(std::strtold(shown.c_str(), nullptr) / value - 1) < 1E-5L;
        };
        EXPECT_TRUE(agrees(result.ionConcentration, exact.h)) << result.ionConcentration;
        EXPECT_TRUE(agrees(result.conjugateConcentration, exact.a)) << result.conjugateConcentration;
        EXPECT_TRUE(agrees(result.undissociated, exact.ha)) << result.undissociated;
        EXPECT_TRUE(agrees(result.ampholyte->otherConcentration, exact.h2a)) << result.ampholyte->otherConcentration;
        // Six digits: above pH 10 four decimals.
        const double pH = static_cast<double>(-std::log10(exact.h));
        EXPECT_NEAR(std::strtod(result.pH.c_str(), nullptr), pH, 5.01E-6 * std::pow(10.0, std::floor(std::log10(pH))));
      }
    }
  }
  EXPECT_EQ(ampholytes, (std::vector<std::string>{"HC2O4-", "H2PO4-", "HPO4-2", "HCO3-", "HS-", "HSO3-"}));
}

}  // namespace
