// One calculation of the weak acid/base window, from its typed fields to what it shows.

#include "solution_chemistry/model/acid_base_calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Messages = std::vector<AcidBaseMessage>;

double Value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Half a unit in the sixth significant digit of a value: how far a "%G" text of it may lie off.
double SixDigitHalfUnit(double value) { return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 5); }

AcidBaseInput AceticAcid() {
  AcidBaseInput input;
  input.formula = "CH3COOH";
  input.ion = "H3O+";
  input.conjugate = "CH3COO-";
  input.constant = "1.75E-5";
  return input;
}

TEST(AcidBaseCalculation, ReferenceSolutions) {
  // 0.1 M acetic acid: x^2 / (0.1 - x) = 1.75E-5, x = 1.31415E-03, pH 2.88135, pK -log 1.75E-5.
  AcidBaseInput acid = AceticAcid();
  acid.initial = "0.1";
  AcidBaseResult result = CalculateWeakAcidBase(acid);
  EXPECT_EQ(result.messages, Messages{});
  EXPECT_EQ(result.ionConcentration, "0.00131415");
  EXPECT_EQ(result.conjugateConcentration, "0.00131415");
  EXPECT_NEAR(Value(result.undissociated), 0.1 - 1.31415e-3, 1e-7);
  EXPECT_EQ(result.constant, "1.75E-5");
  EXPECT_EQ(result.pK, "4.75696");
  EXPECT_NEAR(Value(result.pH), 2.881, 5e-4);
  EXPECT_EQ(result.symbolicIon, "H3O+");
  EXPECT_EQ(result.symbolicConjugate, "CH3COO-");
  EXPECT_EQ(result.symbolicFormula, "CH3COOH");

  // 0.1 M ammonia, Kb 1.8E-5: [OH-] = 1.33267E-03, pOH 2.87527, pH 11.125.
  AcidBaseInput base;
  base.formula = "NH3";
  base.ion = "OH-";
  base.conjugate = "NH4+";
  base.initial = "0.1";
  base.constant = "1.8E-5";
  result = CalculateWeakAcidBase(base);
  EXPECT_EQ(result.messages, Messages{});
  EXPECT_NEAR(Value(result.ionConcentration), 1.33267e-3, 1e-8);
  EXPECT_NEAR(Value(result.pH), 11.125, 5e-4);

  // 1E-8 M acetic acid is all but dissociated, and water gives ten times more: [H3O+] =
  // (1E-8 + sqrt(1E-16 + 4E-14)) / 2 = 1.05125E-07, pH 6.978, below 7.
  acid.initial = "1E-8";
  result = CalculateWeakAcidBase(acid);
  EXPECT_EQ(result.messages, Messages{});
  EXPECT_NEAR(Value(result.pH), 6.98, 0.005);
  EXPECT_LT(Value(result.pH), 7.0);
}

TEST(AcidBaseCalculation, HydroniumTypedAsTheConjugateIsMovedToItsField) {
  AcidBaseInput input = AceticAcid();
  input.ion = "CH3COO-";
  input.conjugate = " H3O+";
  input.initial = "0.1";
  const AcidBaseResult result = CalculateWeakAcidBase(input);
  EXPECT_EQ(result.ion, "H3O+");
  EXPECT_EQ(result.conjugate, "CH3COO-");
  EXPECT_EQ(result.messages, Messages{});
  EXPECT_EQ(result.ionConcentration, "0.00131415");
}

// The checks, each later one overriding an earlier one, then the balance test or the solver.
TEST(AcidBaseCalculation, FieldChecksAndTheirMessages) {
  using enum AcidBaseMessage;
  struct Case {
    const char* what;
    void (*change)(AcidBaseInput&);
    Messages messages;
    bool results;
  };
  const Case cases[] = {
      {"a base below pH 7", [](AcidBaseInput& i) { i.ion = "OH-", i.conjugate = "CH3COOH2+", i.pH = "5"; },
       {BadPHOrConcentration}, false},
      {"an acid above pH 7", [](AcidBaseInput& i) { i.pH = "8"; }, {BadPHOrConcentration}, false},
      {"an acid at pH 7", [](AcidBaseInput& i) { i.pH = "7", i.initial = "0.001"; }, {}, true},
      {"[H3O+] of 1E-7", [](AcidBaseInput& i) { i.ionConcentration = "1E-7"; }, {}, true},
      {"[H3O+] of 5E-8", [](AcidBaseInput& i) { i.ionConcentration = "5E-8"; }, {BadPHOrConcentration}, false},
      {"a coefficient beside a bad number", [](AcidBaseInput& i) { i.ion = "2H3O+", i.conjugateConcentration = "0"; },
       {Coefficient, BalanceError}, false},
      {"H3O+ after a blank", [](AcidBaseInput& i) { i.ion = " H3O+", i.initial = "0.1"; }, {MissingIon}, false},
      {"a conjugate concentration of 0", [](AcidBaseInput& i) { i.conjugateConcentration = "0"; }, {BadNumber}, false},
      {"pH 0", [](AcidBaseInput& i) { i.pH = "0"; }, {}, true},
      {"K alone", [](AcidBaseInput&) {}, {UnknownCombination}, false},
      {"[H3O+] above the initial concentration", [](AcidBaseInput& i) { i.constant.clear(), i.ionConcentration = "0.2", i.initial = "0.1"; },
       {IllegalValue}, false},
      {"an unknown symbol", [](AcidBaseInput& i) { i.conjugate = "Qq-", i.initial = "0.1"; }, {FormulaError}, true},
  };
  for (const Case& example : cases) {
    AcidBaseInput input = AceticAcid();
    example.change(input);
    const AcidBaseResult result = CalculateWeakAcidBase(input);
    EXPECT_EQ(result.messages, example.messages) << example.what;
    EXPECT_EQ(!result.pH.empty(), example.results) << example.what;
    // The symbolic row shows whenever the equation balances as typed.
    const bool balances = std::ranges::find(result.messages, BalanceError) == result.messages.end() &&
                          std::ranges::find(result.messages, FormulaError) == result.messages.end();
    EXPECT_EQ(!result.symbolicIon.empty(), balances) << example.what;
  }
}

// Values typed back as the window showed them. For acids and bases from 1E-1 to 1E-8 M, every
// three-value set of the window's six-digit results gives the same solution again, and a two-term
// text names no buffer: "+ 0". Among them HNO2 at 0.01 M ([H3O+] 0.00210625, pH 2.67649), whose sets
// were refused, and HCN at 1E-4 M, which showed rounding as "+ 6.01122E-13". A buffer of NH4+ with
// NH3 added lies above pH 7 and is typed back all the same.
TEST(AcidBaseCalculation, ResultsTypedBackGiveTheSameSolution) {
  struct Solute {
    const char *formula, *ion, *conjugate, *constant;
  };
  const Solute solutes[] = {
      {"HNO2", "H3O+", "NO2-", "5.62E-4"},   {"HCN", "H3O+", "CN-", "6.17E-10"},
      {"CH3COOH", "H3O+", "CH3COO-", "1.75E-5"}, {"HIO3", "H3O+", "IO3-", "1.66E-1"},
      {"HClO", "H3O+", "ClO-", "3.98E-8"},   {"NH4+", "H3O+", "NH3", "5.62E-10"},
      {"NH3", "OH-", "NH4+", "1.78E-5"},     {"C6H5NH2", "OH-", "C6H5NH3+", "3.98E-10"},
  };
  const auto close = [](const std::string& back, const std::string& shown, double relative) {
    return std::fabs(Value(back) - Value(shown)) <= relative * std::fabs(Value(shown));
  };
  for (const Solute& solute : solutes) {
    for (int exponent = 1; exponent <= 8; ++exponent) {
      AcidBaseInput input{.formula = solute.formula, .ion = solute.ion, .conjugate = solute.conjugate,
                          .initial = "1E-" + std::to_string(exponent), .constant = solute.constant};
      SCOPED_TRACE(std::string(solute.formula) + " at " + input.initial);
      const AcidBaseResult shown = CalculateWeakAcidBase(input);
      ASSERT_EQ(shown.messages, Messages{});

      // C0 and K with the ion, the pH or the conjugate: the solution of C0 and K, to the digit.
      const std::string initial = input.initial;
      const AcidBaseInput twoTermSets[] = {
          {.ionConcentration = shown.ionConcentration, .initial = initial},
          {.pH = shown.pH, .initial = initial},
          {.conjugateConcentration = shown.conjugateConcentration, .initial = initial},
      };
      for (AcidBaseInput back : twoTermSets) {
        back.formula = solute.formula, back.ion = solute.ion, back.conjugate = solute.conjugate;
        back.constant = solute.constant;
        const AcidBaseResult result = CalculateWeakAcidBase(back);
        ASSERT_EQ(result.messages, Messages{}) << back.ionConcentration << back.pH << back.conjugateConcentration;
        const bool conjugateGiven = !back.conjugateConcentration.empty();
        EXPECT_EQ(result.ionConcentration, conjugateGiven ? shown.ionConcentration + " + 0" : shown.ionConcentration);
        EXPECT_EQ(result.conjugateConcentration,
                  conjugateGiven ? shown.conjugateConcentration : shown.conjugateConcentration + " + 0");
        EXPECT_EQ(result.undissociated, shown.undissociated);
        EXPECT_EQ(result.pH, shown.pH);
      }

      // K with two of the values: the same solution within what six digits carry; a pH above 10
      // carries [H3O+] only to ln 10 times half a unit in its fourth decimal.
      const double pHCarries = 2.5 * std::log(10.0) * SixDigitHalfUnit(Value(shown.pH));
      const std::pair<AcidBaseInput, double> kSets[] = {
          {{.ionConcentration = shown.ionConcentration, .conjugateConcentration = shown.conjugateConcentration}, 5E-5},
          {{.pH = shown.pH, .conjugateConcentration = shown.conjugateConcentration}, 5E-5 + pHCarries},
      };
      for (auto [back, carried] : kSets) {
        back.formula = solute.formula, back.ion = solute.ion, back.conjugate = solute.conjugate;
        back.constant = solute.constant;
        const AcidBaseResult result = CalculateWeakAcidBase(back);
        ASSERT_EQ(result.messages, Messages{});
        EXPECT_TRUE(close(result.undissociated, shown.undissociated, carried)) << result.undissociated;
        EXPECT_TRUE(close(result.ionConcentration, shown.ionConcentration, carried)) << result.ionConcentration;
        EXPECT_NEAR(Value(result.pH), Value(shown.pH), 2.5 * SixDigitHalfUnit(Value(shown.pH)));
      }

      // A buffer of as much conjugate added, typed back as the ion or the pH with that amount. The
      // conjugate the acid gives itself is [H3O+] - Kw / [H3O+]; near pH 7 the six digits of [H3O+]
      // carry it only to d[H3O+] (1 + Kw / [H3O+]^2), and [HA] = [H3O+] [A-] / K follows it.
      input.addedConjugate = initial;
      const AcidBaseResult buffer = CalculateWeakAcidBase(input);
      ASSERT_EQ(buffer.messages, Messages{});
      const double x = Value(buffer.ionConcentration);
      const double fromIon = SixDigitHalfUnit(x), fromPH = x * std::log(10.0) * SixDigitHalfUnit(Value(buffer.pH));
      const std::pair<AcidBaseInput, double> bufferSets[] = {
          {{.ionConcentration = buffer.ionConcentration}, fromIon},
          {{.pH = buffer.pH}, fromPH},
      };
      for (auto [back, xKnownTo] : bufferSets) {
        back.formula = solute.formula, back.ion = solute.ion, back.conjugate = solute.conjugate;
        back.constant = solute.constant, back.addedConjugate = initial;
        const AcidBaseResult result = CalculateWeakAcidBase(back);
        ASSERT_EQ(result.messages, Messages{}) << buffer.pH;
        const double carried = 2E-5 + 2.0 * xKnownTo * (1.0 + 1E-14 / (x * x)) / Value(buffer.conjugateConcentration);
        EXPECT_TRUE(close(result.undissociated, buffer.undissociated, carried))
            << result.undissociated << " " << buffer.undissociated;
        EXPECT_TRUE(close(result.conjugateConcentration, buffer.conjugateConcentration, carried))
            << result.conjugateConcentration << " " << buffer.conjugateConcentration;
      }
    }
  }
}

// A real buffer is still named: pH 7 with 0.001 M acetic acid asks for 0.175 M acetate (K [HA] /
// [H3O+] = 1.75E-5 * 0.001 / 1E-7), where at pH 7 water gives all the H3O+ and the acid none.
TEST(AcidBaseCalculation, ARealBufferIsStillNamed) {
  AcidBaseInput input = AceticAcid();
  input.pH = "7";
  input.initial = "0.001";
  const AcidBaseResult result = CalculateWeakAcidBase(input);
  EXPECT_EQ(result.messages, Messages{});
  EXPECT_EQ(result.conjugateConcentration.substr(0, 4), "0 + ");
  EXPECT_NEAR(Value(result.conjugateConcentration.substr(result.conjugateConcentration.find(" + ") + 3)), 0.175,
              1E-4);
}

}  // namespace
