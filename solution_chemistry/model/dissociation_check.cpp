#include "solution_chemistry/model/dissociation_check.h"

#include "engine/textutil.h"
#include "solution_chemistry/model/dissociation_tables.h"

std::string SlotText(std::string text) {
  if (text.size() > SlotReadLimit) text.resize(SlotReadLimit);
  RemoveBlanks(text);
  return text;
}

bool IsWaterIon(const std::string& text) { return text == "H3O+" || text == "OH-"; }

std::string WithWater(std::string formula) {
  if (formula.size() < DissociationLineWidth) formula += "+H2O";
  return formula;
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
