#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/formtext.h"
#include "engine/reaction.h"
#include "engine/reaction/balance_groups.h"
#include "engine/reaction/balance_output.h"
#include "engine/reaction/typed_balance.h"

namespace {

// The whole number a species text begins with, 1 when it begins with none; 0 for a coefficient
// that is no whole number ("0.5O2") or one too large to write.
long WrittenCoefficient(const std::string& species) {
  std::size_t digits = 0;
  long coefficient = 0;
  while (digits < species.size() && std::isdigit(static_cast<unsigned char>(species[digits]))) {
    if (coefficient > 100000000) return 0;
    coefficient = coefficient * 10 + (species[digits++] - '0');
  }
  if (digits < species.size() && species[digits] == '.') return 0;
  return digits == 0 ? 1 : coefficient;
}

// The coefficient written in front of every species, in written order.
std::vector<long> WrittenCoefficients(const std::string& equation) {
  std::string text = equation;
  std::ranges::replace(text, '=', '>');
  int reactants = 0, products = 0;
  std::vector<std::string> phases;
  std::vector<int> starts;
  if (ParseEquation(text, reactants, phases, starts, products) != EquationBalanced) return {};
  std::vector<long> coefficients;
  for (int start : starts) coefficients.push_back(WrittenCoefficient(text.substr(static_cast<std::size_t>(start))));
  return coefficients;
}

}  // namespace

int WriteBalancedAsWritten(std::string& equation) {
  std::string speciesOnly = equation;
  EquationSpeciesOnly(speciesOnly);
  PreparedEquation prepared;
  BalanceGroups groups;
  if (const int code = PrepareEquation(BalanceParserMode, speciesOnly, MaxEquationSpecies, prepared);
      code != EquationBalanced)
    return code;
  if (const int code = FormGroups(prepared, MaxEquationSpecies, 1, 1, 1, groups); code != EquationBalanced)
    return code;
  const std::vector<long> coefficients = WrittenCoefficients(equation);
  if (coefficients.size() != prepared.species.size() ||
      std::ranges::any_of(coefficients, [](long coefficient) { return coefficient < 1; }) ||
      !balance::RowsBalance(groups.speciesRows, coefficients)) {
    FormatErrorText(NoBalanceSolutionError, "");
    return EquationNoSolution;
  }
  equation = BalancedEquationText(prepared, coefficients, true);
  return EquationBalanced;
}
