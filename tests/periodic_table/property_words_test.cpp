// The element windows' words come in the language the caller names, whatever the settings hold.
#include "periodic_table/model/property_words.h"

#include <gtest/gtest.h>

#include "engine/settings/settings.h"

namespace {

TEST(PropertyWords, TheCallerChoosesTheLanguageWhateverTheSettingsHold) {
  const int saved = LanguageCode;
  for (const int settingsLanguage : {EnglishLanguage, NorwegianLanguage}) {
    LanguageCode = settingsLanguage;
    SCOPED_TRACE(settingsLanguage);
    EXPECT_EQ(AcidBaseText(3, true), "Acidic");
    EXPECT_EQ(AcidBaseText(5, false), "Amfot.");
    EXPECT_EQ(CrystalStructureText(4, true), "Hexagonal");
    EXPECT_EQ(CrystalStructureText(1, false), "Flatsentrert kubisk");
    EXPECT_EQ(ElementDisplayName(26, false), ElementByNumber(26).name);
  }
  LanguageCode = saved;
}

}  // namespace
