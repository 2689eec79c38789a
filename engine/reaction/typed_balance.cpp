#include "engine/reaction/typed_balance.h"

#include <utility>

#include "engine/reaction.h"
#include "engine/settings/settings.h"

TypedBalance BalanceTypedEquation(std::string equation, ReactionSums sums) {
  TypedBalance balance;
  balance.equation = std::move(equation);
  int enthalpyMissing = 0;
  int entropyMissing = 0;
  balance.code = BalanceEquation(BalanceParserMode, enthalpyMissing, entropyMissing,
                                 sums == ReactionSums::Thermochemical ? 1 : 0, BalMin, BalMid, BalMax,
                                 balance.enthalpy, balance.entropy, balance.equation, balance.table);
  balance.enthalpyMissing = enthalpyMissing != 0;
  balance.entropyMissing = entropyMissing != 0;
  return balance;
}
