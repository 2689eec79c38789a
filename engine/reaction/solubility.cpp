#include <cmath>
#include <limits>

#include "engine/reaction/dissociation.h"
#include "engine/numbers/number_text.h"
#include "engine/reaction.h"

using dissociation::Coefficient;
using dissociation::IsEmptyText;
using dissociation::LeadingNumber;

namespace {

constexpr int Salt = 0, Cation = 1, Anion = 2, CrystalWater = 3;
constexpr int Ksp = 0, CationConcentration = 1, CationCommonIon = 2, AnionConcentration = 3, AnionCommonIon = 4;
constexpr double KspTolerance = 1e-6;  // relative, as a difference of natural logarithms
constexpr int BisectionSteps = 200;

// Amounts of the salt, the two ions and the crystal water from the salt's
// dissolved amount per kg of solvent, then the masses.
void FillAmounts(const DissociationRows& rows, RowTexts& amounts, RowTexts& masses, double salt, double a, double b,
                 double w, double solvent) {
  amounts[Salt] = FormatNumberG(salt * solvent);
  amounts[Cation] = FormatNumberG(a * salt * solvent);
  amounts[Anion] = FormatNumberG(b * salt * solvent);
  if (!IsEmptyText(rows[CrystalWater])) amounts[CrystalWater] = FormatNumberG(w * salt * solvent);
  FillMolarMassColumns(rows, amounts, masses);
}

double SolubilityWithoutCommonIon(double K, double a, double b) {
  return std::pow(K / (std::pow(a, a) * std::pow(b, b)), 1.0 / (a + b));
}

}  // namespace

int SolubilityFromKsp(const DissociationRows& rows, RowTexts& amounts, RowTexts& masses,
                      ConcentrationTexts& concentrations, const std::string& solvent) {
  const double K = LeadingNumber(concentrations[Ksp]);
  if (!(K > 0.0)) return 0;
  const double a = Coefficient(rows[Cation], true), b = Coefficient(rows[Anion], true);
  const double S = SolubilityWithoutCommonIon(K, a, b);
  concentrations[CationConcentration] = FormatNumberG(a * S);
  concentrations[AnionConcentration] = FormatNumberG(b * S);
  FillAmounts(rows, amounts, masses, S, a, b, Coefficient(rows[CrystalWater], true), LeadingNumber(solvent));
  return 0;
}

int SolveKspFirstIon(const DissociationRows& rows, RowTexts& amounts, RowTexts& masses,
                     ConcentrationTexts& concentrations, const std::string& solvent) {
  const double a = Coefficient(rows[Cation], true), b = Coefficient(rows[Anion], true);
  double K = LeadingNumber(concentrations[Ksp]);
  double c1 = std::fabs(LeadingNumber(concentrations[CationConcentration]));
  double c2 = 0.0;
  if (K <= 0.0) {
    c2 = b * (c1 / a);
    K = std::pow(c1, a) * std::pow(c2, b);
    concentrations[Ksp] = FormatNumberG(K);
  } else {
    c1 += LeadingNumber(concentrations[CationCommonIon]);
    c2 = std::pow(K / std::pow(c1, a), 1.0 / b);
  }
  concentrations[AnionConcentration] = FormatNumberG(c2);
  // The salt dissolved follows the anion: the cation includes the common ion.
  FillAmounts(rows, amounts, masses, c2 / b, a, b, Coefficient(rows[CrystalWater], true), LeadingNumber(solvent));
  return 0;
}

int SolveKspSecondIon(const DissociationRows& rows, RowTexts& amounts, RowTexts& masses,
                      ConcentrationTexts& concentrations, const std::string& solvent) {
  const double a = Coefficient(rows[Cation], true), b = Coefficient(rows[Anion], true);
  double K = LeadingNumber(concentrations[Ksp]);
  double c2 = std::fabs(LeadingNumber(concentrations[AnionConcentration]));
  double c1 = 0.0;
  if (K <= 0.0) {
    c1 = a * (c2 / b);
    K = std::pow(c1, a) * std::pow(c2, b);
    concentrations[Ksp] = FormatNumberG(K);
  } else {
    c2 += LeadingNumber(concentrations[AnionCommonIon]);
    c1 = std::pow(K / std::pow(c2, b), 1.0 / a);
  }
  concentrations[CationConcentration] = FormatNumberG(c1);
  FillAmounts(rows, amounts, masses, c1 / a, a, b, Coefficient(rows[CrystalWater], true), LeadingNumber(solvent));
  return 0;
}

int SolubilityWithCommonIon(const DissociationRows& rows, RowTexts& amounts, RowTexts& masses,
                            ConcentrationTexts& concentrations, const std::string& solvent) {
  const double a = Coefficient(rows[Cation], false), b = Coefficient(rows[Anion], false);
  const bool onCation = !IsEmptyText(concentrations[CationCommonIon]);
  const double c = LeadingNumber(concentrations[onCation ? CationCommonIon : AnionCommonIon]);
  const double K = LeadingNumber(concentrations[Ksp]);
  if (!(K > 0.0) || !(a > 0.0) || !(b > 0.0) || !(c >= 0.0) || !std::isfinite(c)) return SolubilityNotFound;
  // The search runs on the logarithm of the dissolved amount x, so that a Ksp of 1E-300 beside a
  // common ion, with x far below where halving a linear interval would reach, is found as well.
  // The ion product's logarithm grows with x, from below every Ksp to at least Ksp at the
  // solubility without the common ion.
  const double logK = std::log(K);
  auto logProduct = [&](double logX) {
    const double x = std::exp(logX);
    return onCation ? a * std::log(a * x + c) + b * (std::log(b) + logX)
                    : b * std::log(b * x + c) + a * (std::log(a) + logX);
  };
  double high = (logK - a * std::log(a) - b * std::log(b)) / (a + b);
  double low = std::log(std::numeric_limits<double>::denorm_min());
  if (!std::isfinite(high) || !(high > low)) return SolubilityNotFound;
  double logX = high;
  for (int step = 0; step < BisectionSteps && std::fabs(logProduct(logX) - logK) > KspTolerance; ++step) {
    logX = 0.5 * (low + high);
    if (logProduct(logX) > logK)
      high = logX;
    else
      low = logX;
  }
  const double x = std::exp(logX);
  if (std::fabs(logProduct(logX) - logK) > KspTolerance || !(x > 0.0)) return SolubilityNotFound;
  concentrations[CationConcentration] = FormatNumberG(a * x);
  concentrations[AnionConcentration] = FormatNumberG(b * x);
  FillAmounts(rows, amounts, masses, x, a, b, Coefficient(rows[CrystalWater], false), LeadingNumber(solvent));
  return 0;
}
