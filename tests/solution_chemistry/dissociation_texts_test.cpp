// The shared messages come in the language the caller names, whatever the settings hold.
#include "solution_chemistry/model/dissociation_texts.h"

#include <gtest/gtest.h>

#include "engine/settings/settings.h"

namespace {

struct Headlines {
  DissociationText text;
  const char* english;
  const char* norwegian;
};

const Headlines Cases[] = {
    {DissociationText::BalanceError, "BALANCE ERROR IN DISSOC. EXPR.\n", "BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n"},
    {DissociationText::FormulaError, "FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n", "FORMELFEIL I ELLER UL\xD8SBART"},
    {DissociationText::RefusedBalanceError, "ILLEGAL ADD/REPLACE! BALANCE ERROR",
     "INGEN LAGRING! BALANSERINGSFEIL"},
    {DissociationText::RefusedFormulaError, "ILLEGAL ADD/REPLACE! FORMULA ERROR", "INGEN LAGRING! FORMELFEIL"},
    {DissociationText::IllegalNumber, "ILLEGAL NUMBER\n", "TALLFEIL\n"},
    {DissociationText::FormulaTooLong, "FORMULA TOO LONG\n", "FORMELEN ER FOR LANG\n"},
};

TEST(DissociationTexts, TheCallerChoosesTheLanguageWhateverTheSettingsHold) {
  const int saved = LanguageCode;
  for (const int settingsLanguage : {EnglishLanguage, NorwegianLanguage}) {
    LanguageCode = settingsLanguage;
    for (const Headlines& c : Cases) {
      SCOPED_TRACE(std::string(c.english) + " with settings language " + std::to_string(settingsLanguage));
      EXPECT_TRUE(DissociationMessageText(c.text, true).starts_with(c.english));
      EXPECT_TRUE(DissociationMessageText(c.text, false).starts_with(c.norwegian));
    }
  }
  LanguageCode = saved;
}

}  // namespace
