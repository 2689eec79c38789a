#pragma once

#include <cstdint>
#include <string>

// The balance that the balancing, thermochemistry and electrochemistry windows ask for: the
// equation as typed, the multiplier bounds of the settings.

// The formula-parser mode of every balance: atom counts per formula unit.
inline constexpr std::int8_t BalanceParserMode = 2;

// Whether the balance also sums enthalpy and entropy from the thermochemical table.
enum class ReactionSums { None, Thermochemical };

struct TypedBalance {
  int code = 0;          // a result of BalanceEquation; ErrorText holds the line of a failure
  std::string equation;  // balanced on success, else as given
  std::string table;     // the amounts table, on success
  // With thermochemical sums: dH in kJ (products minus reactants), dS in J/K, and whether some
  // species lacked its value.
  double enthalpy = 0;
  double entropy = 0;
  bool enthalpyMissing = false;
  bool entropyMissing = false;
};

// Balances equation (at most 12 species) with BalMin, BalMid and BalMax.
TypedBalance BalanceTypedEquation(std::string equation, ReactionSums sums);
