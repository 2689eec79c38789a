#include "solution_chemistry/model/acid_base_equilibrium.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "solution_chemistry/model/water_equilibrium.h"

namespace {

// The given values, one bit each; a set of given values is solved when it matches one of the
// combinations in SolveAcidBase exactly.
enum Given : unsigned {
  X = 1,    // [H3O+]
  A = 2,    // [conjugate]
  C0 = 4,   // before dissociation
  K = 8,    // the constant
  P = 16,   // the pH
  XB = 32,  // H3O+ added
  AB = 64,  // conjugate added
};

// Added to a negated logarithm so that log10(1) is shown as "0", not "-0".
constexpr double NoNegativeZero = 0.0;

// pH from [H3O+], or for a base from [OH-], and back.
struct PHScale {
  bool base;
  double PH(double concentration) const {
    return (base ? -std::log10(WaterIonProduct / concentration) : -std::log10(concentration)) + NoNegativeZero;
  }
  double Concentration(double pH) const { return base ? WaterIonProduct * std::pow(10.0, pH) : std::pow(10.0, -pH); }
};

// The conjugate that the ion's concentration x stands for when nothing else was added: the charge
// balance x = [conjugate] + Kw / x, the last term water's own counter-ion. At neutral water the
// difference is rounding and is taken as none.
double ConjugateOfIon(double x) {
  const double conjugate = x - WaterIonProduct / x;
  return std::fabs(conjugate) <= 4.0 * std::numeric_limits<double>::epsilon() * x ? 0.0 : conjugate;
}

// The acid and its conjugate at equilibrium from [H3O+], when total of both is present:
// K = x [A-] / [HA] and [HA] + [A-] = total.
void SplitByEquilibrium(AcidBaseEquilibrium& e, double total) {
  e.conjugate = e.constant * total / (e.ion + e.constant);
  e.undissociated = total * e.ion / (e.ion + e.constant);
}

// Sets 12 and 13: [H3O+] and the initial concentration fix the acid's own dissociation; K then
// asks for more conjugate than it gives, the rest to be added (below 0 when it asks for less).
int ConjugateToAdd(AcidBaseEquilibrium& e, double initial) {
  const double own = ConjugateOfIon(e.ion);
  e.undissociated = initial - own;
  if (!(e.undissociated > 0.0)) return AcidBaseNegativeResult;
  e.conjugate = e.constant * e.undissociated / e.ion;
  const double added = e.conjugate - own;
  if (!std::isfinite(added)) return AcidBaseImpossibleValue;
  e.twoTerm = TwoTermSlot::Conjugate;
  e.ownPart = own;
  e.addedPart = added;
  return AcidBaseSolved;
}

bool AllFinite(const AcidBaseEquilibrium& e) {
  return std::isfinite(e.ion) && std::isfinite(e.conjugate) && std::isfinite(e.undissociated) &&
         std::isfinite(e.constant) && std::isfinite(e.pH);
}

// The seventeen sets as given, a two-term slot's added part as it comes out, whatever its sign.
int SolveAsGiven(const AcidBaseGiven& in, AcidBaseEquilibrium& e) {
  unsigned given = 0;
  if (in.ion) given |= X;
  if (in.conjugate) given |= A;
  if (in.initial) given |= C0;
  if (in.constant) given |= K;
  if (in.pH) given |= P;
  if (in.addedIon) given |= XB;
  if (in.addedConjugate) given |= AB;

  const double x = in.ion.value_or(0.0), a = in.conjugate.value_or(0.0), c0 = in.initial.value_or(0.0);
  const double k = in.constant.value_or(0.0), p = in.pH.value_or(0.0);
  const double xb = in.addedIon.value_or(0.0), ab = in.addedConjugate.value_or(0.0);
  const PHScale scale{in.base};

  e = AcidBaseEquilibrium{x, a, c0, k, p};
  switch (given) {
    case X | K | AB:
      e.conjugate = ab + ConjugateOfIon(x);
      e.undissociated = x * e.conjugate / k;
      e.pH = scale.PH(x);
      break;
    case P | K | AB:
      e.ion = scale.Concentration(p);
      e.conjugate = ab + ConjugateOfIon(e.ion);
      e.undissociated = e.ion * e.conjugate / k;
      break;
    case A | K | XB:
      e.ion = IonWithWater(xb + a);
      e.undissociated = a * e.ion / k;
      e.pH = scale.PH(e.ion);
      break;
    case C0 | K | XB:
    case C0 | K | AB:
    case C0 | K:
      if (!(k > 0.0) || c0 < 0.0 || xb < 0.0 || ab < 0.0) return AcidBaseImpossibleValue;
      e.ion = EquilibriumIon(k, c0, xb, ab);
      SplitByEquilibrium(e, c0 + ab);
      e.pH = scale.PH(e.ion);
      break;
    case A | K:
      e.ion = IonWithWater(a);
      e.undissociated = a * e.ion / k;
      e.pH = scale.PH(e.ion);
      break;
    case X | K:
      e.conjugate = ConjugateOfIon(x);
      e.undissociated = x * e.conjugate / k;
      e.pH = scale.PH(x);
      break;
    case P | K:
      e.ion = scale.Concentration(p);
      e.conjugate = ConjugateOfIon(e.ion);
      e.undissociated = e.ion * e.conjugate / k;
      break;
    case X | C0:
      e.conjugate = ConjugateOfIon(x);
      e.undissociated = c0 - e.conjugate;
      if (!(e.undissociated > 0.0)) return AcidBaseNegativeResult;
      e.constant = x * e.conjugate / e.undissociated;
      e.pH = scale.PH(x);
      break;
    case A | C0:
      e.undissociated = c0 - a;
      if (!(e.undissociated > 0.0)) return AcidBaseNegativeResult;
      e.ion = IonWithWater(a);
      e.constant = e.ion * a / e.undissociated;
      e.pH = scale.PH(e.ion);
      break;
    case C0 | K | P:
      e.ion = scale.Concentration(p);
      if (const int failed = ConjugateToAdd(e, c0)) return failed;
      break;
    case X | C0 | K:
      e.pH = scale.PH(x);
      if (const int failed = ConjugateToAdd(e, c0)) return failed;
      break;
    case A | C0 | K: {
      // The conjugate and the initial concentration fix [HA], and K then asks for more H3O+ than
      // the acid and water give, the rest to come from an added acid.
      if (a == 0.0) return AcidBaseImpossibleValue;
      e.undissociated = c0 - a;
      if (!(e.undissociated > 0.0)) return AcidBaseNegativeResult;
      e.ion = k * e.undissociated / a;
      const double own = a + WaterIonProduct / e.ion;
      const double added = e.ion - own;
      if (!std::isfinite(added)) return AcidBaseImpossibleValue;
      e.twoTerm = TwoTermSlot::Ion;
      e.ownPart = own;
      e.addedPart = added;
      e.pH = scale.PH(e.ion);
      break;
    }
    case X | A | K:
      if (k == 0.0) return AcidBaseImpossibleValue;
      e.undissociated = a * x / k;
      e.pH = scale.PH(x);
      break;
    case A | K | P:
      if (k == 0.0) return AcidBaseImpossibleValue;
      e.ion = scale.Concentration(p);
      e.undissociated = a * e.ion / k;
      break;
    case P | C0:
      e.ion = scale.Concentration(p);
      e.conjugate = ConjugateOfIon(e.ion);
      e.undissociated = c0 - e.conjugate;
      if (!(e.undissociated > 0.0)) return AcidBaseImpossibleValue;
      e.constant = e.ion * e.conjugate / e.undissociated;
      break;
    default: return AcidBaseUnknownCombination;
  }
  if (!AllFinite(e)) return AcidBaseImpossibleValue;
  // [H3O+] below water's own would need a negative conjugate; a constant of 0 has no pK.
  if (e.conjugate < 0.0 || e.undissociated < 0.0 || !(e.constant > 0.0)) return AcidBaseNegativeResult;
  return AcidBaseSolved;
}

// Every value is known at best to the rounding of the sums it goes through, with room for the
// cubic's tolerance of about 1E-15.
constexpr double ArithmeticPrecision = 1E-12;

double Precision(double value, double typed) { return std::fmax(typed, ArithmeticPrecision * std::fabs(value)); }

// Sets 12 to 14 give C0 and K and one more value, which names a buffer when it differs from what C0
// and K give alone. The values typed back as the window showed them, rounded to six digits, differ
// a little: within the precision of the three that is no buffer, and the solution is the one of C0
// and K. True when it is, with that solution in e.
bool SameAsWithoutBuffer(const AcidBaseGiven& in, AcidBaseEquilibrium& e) {
  if (!in.initial || !in.constant || in.addedIon || in.addedConjugate) return false;
  struct Third {
    const std::optional<double>& given;
    double precision;
    double AcidBaseEquilibrium::*value;
    TwoTermSlot twoTerm;
  };
  const Third thirds[] = {
      {in.ion, in.precision.ion, &AcidBaseEquilibrium::ion, TwoTermSlot::Conjugate},
      {in.pH, in.precision.pH, &AcidBaseEquilibrium::pH, TwoTermSlot::Conjugate},
      {in.conjugate, in.precision.conjugate, &AcidBaseEquilibrium::conjugate, TwoTermSlot::Ion},
  };
  const Third* third = nullptr;
  for (const Third& candidate : thirds) {
    if (!candidate.given) continue;
    if (third != nullptr) return false;
    third = &candidate;
  }
  if (third == nullptr) return false;

  const AcidBaseGiven alone{.initial = in.initial, .constant = in.constant, .base = in.base};
  AcidBaseEquilibrium unbuffered;
  if (SolveAsGiven(alone, unbuffered) != AcidBaseSolved) return false;
  // How far the value may lie from the one C0 and K give: its own precision, and how far C0 and K
  // move that one within theirs, each to either side.
  double spread = Precision(*third->given, third->precision);
  for (const auto& [value, typed] : {std::pair{&AcidBaseGiven::initial, in.precision.initial},
                                     std::pair{&AcidBaseGiven::constant, in.precision.constant}}) {
    const double precision = Precision(*(alone.*value), typed);
    double shift = 0.0;
    for (const double side : {-precision, precision}) {
      AcidBaseGiven moved = alone;
      moved.*value = *(alone.*value) + side;
      AcidBaseEquilibrium other;
      if (SolveAsGiven(moved, other) != AcidBaseSolved) return false;
      shift = std::fmax(shift, std::fabs(other.*third->value - unbuffered.*third->value));
    }
    spread += shift;
  }
  if (!(std::fabs(*third->given - unbuffered.*third->value) <= spread)) return false;
  e = unbuffered;
  e.twoTerm = third->twoTerm;
  e.ownPart = third->twoTerm == TwoTermSlot::Conjugate ? e.conjugate : e.ion;
  e.addedPart = 0.0;
  return true;
}

}  // namespace

int SolveAcidBase(const AcidBaseGiven& in, AcidBaseEquilibrium& e) {
  if (SameAsWithoutBuffer(in, e)) return AcidBaseSolved;
  if (const int failed = SolveAsGiven(in, e)) return failed;
  return e.twoTerm != TwoTermSlot::None && e.addedPart < 0.0 ? AcidBaseNegativeResult : AcidBaseSolved;
}
