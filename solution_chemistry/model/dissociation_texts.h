#pragma once
// The messages the solubility and weak acid/base windows and their editors share, in the language
// the caller asks for.
#include <string>

enum class DissociationText {
  // The dissociation equation balances only with other coefficients.
  BalanceError,
  // The equation cannot be balanced or holds an unknown formula.
  FormulaError,
  // The editors refuse to store an equation with those faults: the same texts behind a headline
  // that says nothing was stored.
  RefusedBalanceError,
  RefusedFormulaError,
  IllegalNumber,
  // An editor's formula key is longer than the table stores.
  FormulaTooLong,
};

// The message in English, or in Norwegian when english is false.
std::string DissociationMessageText(DissociationText text, bool english);
