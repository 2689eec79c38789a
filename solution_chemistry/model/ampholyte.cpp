#include "solution_chemistry/model/ampholyte.h"

#include <cmath>

#include "engine/numbers/number_text.h"
#include "solution_chemistry/model/water_equilibrium.h"

namespace {

constexpr const char* Hydronium = "H3O+";
constexpr const char* Hydroxide = "OH-";

// [H3O+] is sought between these, far beyond any solution the window takes.
constexpr double LeastLogHydronium = -60.0 * 2.302585092994046;
constexpr double MostLogHydronium = 5.0 * 2.302585092994046;
constexpr int BisectionSteps = 200;
constexpr double RelativeTolerance = 1e-15;

std::optional<double> PositiveConstant(const std::string& text) {
  const std::optional<double> value = ReadTableNumber(text);
  return value && *value > 0.0 ? value : std::nullopt;
}

}  // namespace

std::optional<OtherProtonStep> FindOtherProtonStep(const std::vector<AcidBaseRecord>& table, const std::string& formula,
                                                   const std::string& ion, const std::string& conjugate) {
  const bool givesProton = ion == Hydronium;
  if (!givesProton && ion != Hydroxide) return std::nullopt;
  for (const AcidBaseRecord& record : table) {
    const std::optional<double> k = PositiveConstant(record.constant);
    if (!k) continue;
    OtherProtonStep step{record.formula, record.constant, {}, 0.0};
    // The formula as the base of a record when its own equation gives a proton, as the acid when it
    // takes one; an acid's record holds the step's acid constant, a base's record its base constant.
    if (givesProton && record.ion == Hydronium && record.conjugate == formula && record.formula != conjugate) {
      step.partner = record.formula, step.acidConstant = *k;
    } else if (givesProton && record.ion == Hydroxide && record.formula == formula && record.conjugate != conjugate) {
      step.partner = record.conjugate, step.acidConstant = WaterIonProduct / *k;
    } else if (!givesProton && record.ion == Hydronium && record.formula == formula && record.conjugate != conjugate) {
      step.partner = record.conjugate, step.acidConstant = *k;
    } else if (!givesProton && record.ion == Hydroxide && record.conjugate == formula && record.formula != conjugate) {
      step.partner = record.formula, step.acidConstant = WaterIonProduct / *k;
    } else {
      continue;
    }
    return step;
  }
  return std::nullopt;
}

std::optional<AmpholyteSolution> SolveAmpholyte(double total, double netAddedProtons, double lowerKa, double upperKa) {
  if (!(total > 0.0) || !(lowerKa > 0.0) || !(upperKa > 0.0)) return std::nullopt;
  auto solutionAt = [&](double logHydronium) {
    const double h = std::exp(logHydronium);
    // The three forms' shares, divided through by h^2 so that no term overflows.
    const double upper = lowerKa / h, both = upper * upperKa / h;
    const double sum = 1.0 + upper + both;
    return AmpholyteSolution{h, total / sum, total * upper / sum, total * both / sum};
  };
  // Grows with [H3O+]: more H3O+, more H2A, less A and less OH-.
  auto balance = [&](const AmpholyteSolution& s) {
    return s.hydronium + s.protonated - netAddedProtons - s.deprotonated - WaterIonProduct / s.hydronium;
  };
  double low = LeastLogHydronium, high = MostLogHydronium;
  if (!(balance(solutionAt(low)) < 0.0) || !(balance(solutionAt(high)) > 0.0)) return std::nullopt;
  for (int step = 0; step < BisectionSteps && high - low > RelativeTolerance; ++step) {
    const double middle = 0.5 * (low + high);
    (balance(solutionAt(middle)) < 0.0 ? low : high) = middle;
  }
  return solutionAt(0.5 * (low + high));
}
