#pragma once
// An ampholyte: a species that gives up a proton in one step and takes one in another (HCO3-,
// H2PO4-, HPO4-2, HS-). Its solution in water holds its acid H2A, itself HA and its base A together;
// one equilibrium alone puts its pH on the wrong side of 7. The table of acids and bases tells which
// species are ampholytes: the acid of one record and the base of another.
#include <optional>
#include <string>
#include <vector>

// A record of the table of acids and bases: formula + H2O = conjugate + ion (H3O+ or OH-), K as stored.
struct AcidBaseRecord {
  std::string formula, ion, conjugate, constant;
};

// The step of an ampholyte that its own equation does not show, as a record of the table holds it.
struct OtherProtonStep {
  std::string key, constant;  // the record's formula and K, as stored
  std::string partner;        // what the ampholyte turns into in that step
  double acidConstant = 0.0;  // the acid constant of that step (Kw / K for a base's record)
};

// For formula + H2O = conjugate + ion: the record of the formula's step in the other direction
// when the table holds one; none when the formula is no ampholyte by the table.
std::optional<OtherProtonStep> FindOtherProtonStep(const std::vector<AcidBaseRecord>& table, const std::string& formula,
                                                   const std::string& ion, const std::string& conjugate);

// The solution of an ampholyte HA: the concentrations of H3O+, H2A, HA and A at equilibrium.
struct AmpholyteSolution {
  double hydronium = 0.0, protonated = 0.0, ampholyte = 0.0, deprotonated = 0.0;
};

// total: H2A, HA and A together; netAddedProtons: strong acid and H2A added less strong base and A
// added (0 for HA alone); lowerKa: the acid constant of H2A = HA + H+, upperKa of HA = A + H+. The
// charge balance with a spectator counter-ion comes down to [H3O+] + [H2A] - added = [A] + [OH-].
// None when no positive [H3O+] solves it (a base added beyond all the protons there are).
std::optional<AmpholyteSolution> SolveAmpholyte(double total, double netAddedProtons, double lowerKa, double upperKa);
