#include "solution_chemistry/model/acid_base_solver.h"

#include <cmath>
#include <optional>

#include "engine/numbers/number_text.h"
#include "solution_chemistry/model/water_equilibrium.h"

namespace {

// Added to a negated logarithm so that log10(1) is shown as "0", not "-0".
constexpr double NoNegativeZero = 0.0;
// The significant digits of a "%G" text.
constexpr int ShownDigits = 6;

bool IsGiven(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > ' ') return true;
  return false;
}

std::optional<double> Read(const std::string& text) {
  return IsGiven(text) ? std::optional<double>(ReadLeadingReal(text)) : std::nullopt;
}

// Half a unit in the last digit a typed value is known to: its last digit, but never coarser than
// its sixth significant digit, as many as the window shows and a user types back.
double KnownTo(const std::string& text, double value) {
  if (value == 0.0 || !std::isfinite(value)) return 0.0;
  const std::size_t mark = text.find_first_of("Ee");
  const std::string mantissa = text.substr(0, mark);
  const int exponent = mark == std::string::npos ? 0 : ReadLeadingInteger(text.substr(mark + 1));
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const double lastDigit = 0.5 * std::pow(10.0, exponent - decimals);
  const double sixthDigit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (ShownDigits - 1));
  return std::fmin(lastDigit, sixthDigit);
}

double KnownTo(const std::string& text, const std::optional<double>& value) {
  return value ? KnownTo(text, *value) : 0.0;
}

// "own + added": the part the solution gives itself, then the part that must be added.
std::string TwoTermText(double own, double added) { return FormatNumberG(own) + " + " + FormatNumberG(added); }

void WriteComputed(std::string& slot, const std::optional<double>& given, double value) {
  if (!given) slot = FormatNumberG(value);
}

}  // namespace

int SolveAcidBaseEquilibrium(AcidBaseValues& values, std::string& pH, const std::string& addedIon,
                             const std::string& addedConjugate, bool base) {
  AcidBaseGiven given{Read(values[IonSlot]), Read(values[ConjugateSlot]), Read(values[InitialSlot]),
                      Read(values[ConstantSlot]), Read(pH), Read(addedIon), Read(addedConjugate), base};
  given.precision = {KnownTo(values[IonSlot], given.ion), KnownTo(values[ConjugateSlot], given.conjugate),
                     KnownTo(values[InitialSlot], given.initial), KnownTo(values[ConstantSlot], given.constant),
                     KnownTo(pH, given.pH)};
  AcidBaseEquilibrium e;
  if (const int failed = SolveAcidBase(given, e)) return failed;
  WriteComputed(values[IonSlot], given.ion, e.ion);
  WriteComputed(values[ConjugateSlot], given.conjugate, e.conjugate);
  values[InitialSlot] = FormatNumberG(e.undissociated);
  WriteComputed(values[ConstantSlot], given.constant, e.constant);
  WriteComputed(pH, given.pH, e.pH);
  // The two-term slot shows how its concentration is made up; the other one is written anew.
  if (e.twoTerm == TwoTermSlot::Conjugate) {
    values[ConjugateSlot] = TwoTermText(e.ownPart, e.addedPart);
    values[IonSlot] = FormatNumberG(e.ion);
  } else if (e.twoTerm == TwoTermSlot::Ion) {
    values[IonSlot] = TwoTermText(e.ownPart, e.addedPart);
    values[ConjugateSlot] = FormatNumberG(e.conjugate);
  }
  return AcidBaseSolved;
}

bool IsAmpholyteSet(const AcidBaseValues& values, const std::string& pH, const std::string& addedIon,
                    const std::string& addedConjugate) {
  return IsGiven(values[InitialSlot]) && IsGiven(values[ConstantSlot]) && !IsGiven(values[IonSlot]) &&
         !IsGiven(values[ConjugateSlot]) && !IsGiven(pH) && !(IsGiven(addedIon) && IsGiven(addedConjugate));
}

int SolveAmpholyteEquilibrium(AcidBaseValues& values, std::string& pH, const std::string& addedIon,
                              const std::string& addedConjugate, bool base, const OtherProtonStep& other,
                              std::string& otherConcentration) {
  if (!IsAmpholyteSet(values, pH, addedIon, addedConjugate)) return AcidBaseUnknownCombination;
  const double initial = ReadLeadingReal(values[InitialSlot]), constant = ReadLeadingReal(values[ConstantSlot]);
  const double ionAdded = Read(addedIon).value_or(0.0), conjugateAdded = Read(addedConjugate).value_or(0.0);
  if (!(initial > 0.0) || !(constant > 0.0) || ionAdded < 0.0 || conjugateAdded < 0.0) return AcidBaseImpossibleValue;
  // The equation gives a proton: K is the upper step's, the conjugate is A and H3O+ is added as
  // such. It takes one: K is the base constant of the lower step, the conjugate is H2A and OH- is
  // what is added.
  const double lowerKa = base ? WaterIonProduct / constant : other.acidConstant;
  const double upperKa = base ? other.acidConstant : constant;
  const double netAddedProtons = base ? conjugateAdded - ionAdded : ionAdded - conjugateAdded;
  const std::optional<AmpholyteSolution> s =
      SolveAmpholyte(initial + conjugateAdded, netAddedProtons, lowerKa, upperKa);
  if (!s) return AcidBaseNegativeResult;
  const double ion = base ? WaterIonProduct / s->hydronium : s->hydronium;
  values[IonSlot] = FormatNumberG(ion);
  values[ConjugateSlot] = FormatNumberG(base ? s->protonated : s->deprotonated);
  values[InitialSlot] = FormatNumberG(s->ampholyte);
  pH = FormatNumberG(-std::log10(s->hydronium) + NoNegativeZero);
  otherConcentration = FormatNumberG(base ? s->deprotonated : s->protonated);
  return AcidBaseSolved;
}

std::string PKText(std::string_view constantText) {
  const double constant = ReadLeadingReal(constantText);
  return constant > 0.0 ? FormatNumberG(-std::log10(constant) + NoNegativeZero) : std::string();
}

std::string ConstantFromPKText(std::string_view pKText) {
  return FormatNumberG(std::pow(10.0, -ReadLeadingReal(pKText)));
}
