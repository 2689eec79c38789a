#include "solution_chemistry/model/dissociation_check.h"

#include "engine/textutil.h"

std::string SlotText(std::string text) {
  if (text.size() > SlotReadLimit) text.resize(SlotReadLimit);
  RemoveBlanks(text);
  return text;
}

std::optional<DissociationText> DissociationRefusal(const DissociationRows& rows) {
  FormulaTexts ions;
  CoefficientTexts coefficients;
  SplitCoefficientFormula(rows, ions, coefficients);
  switch (BalanceReactionRows(rows, coefficients)) {
    case RowsBalanceAsWritten:
      return std::nullopt;
    case RowsBalanceOtherwise:
      return DissociationText::RefusedBalanceError;
    default:
      return DissociationText::RefusedFormulaError;
  }
}
