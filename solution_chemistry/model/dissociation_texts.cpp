#include "solution_chemistry/model/dissociation_texts.h"

namespace {

std::string RefusedHeadline(bool english) { return english ? "ILLEGAL ADD/REPLACE! " : "INGEN LAGRING! "; }

}  // namespace

std::string DissociationMessageText(DissociationText text, bool english) {
  switch (text) {
    case DissociationText::BalanceError:
      if (english) return "BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!";
      return "BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nTAVRIN har registrert at dissosiasjonsutrykket inneholder "
             "feile koeffisienter.!";
    case DissociationText::FormulaError:
      if (english)
        return "FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) Unknown/missing token/symbols in "
               "dissoc. expr.\n2) Dissoc. expr. not in balance.";
      return "FORMELFEIL I ELLER UL\xD8SBART DISSOSIASJONSUTTRYKK\n\nF\xF8lgende feil er sannsynlig\n1) "
             "Ukjente/manglende tegn/symboler i et eller flere av dissosiasjonsutrykkets felter.\n2) "
             "Dissosiasjonsutrykket er ikke balansert.";
    case DissociationText::RefusedBalanceError:
      return RefusedHeadline(english) + DissociationMessageText(DissociationText::BalanceError, english);
    case DissociationText::RefusedFormulaError:
      return RefusedHeadline(english) + DissociationMessageText(DissociationText::FormulaError, english);
    case DissociationText::IllegalNumber:
      if (english) return "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
      return "TALLFEIL\n\nTAVRIN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
    case DissociationText::FormulaTooLong:
      if (english) return "FORMULA TOO LONG\n\nA formula holds at most 35 characters!";
      return "FORMELEN ER FOR LANG\n\nEn formel har h\xF8yst 35 tegn!";
  }
  return {};
}
