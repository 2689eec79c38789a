#include "chemicals_database/model/safety_sections.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chemicals_database/model/phrase_text.h"

namespace {

SafetySections Sections(std::initializer_list<const char*> texts) {
  SafetySections sections;
  std::ranges::copy(texts, sections.begin());
  return sections;
}

long Bars(const std::string& text) { return std::ranges::count(text, '|'); }

TEST(SafetySections, AJoinedTextAlwaysHasTenBars) {
  for (const SafetySections& sections :
       {SafetySections{}, Sections({"a", "b"}), Sections({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}),
        Sections({"x|y", "||"})}) {
    const JoinedSafetyText joined = JoinSafetySections(sections);
    EXPECT_EQ(Bars(joined.text), SafetySectionCount) << joined.text;
  }
}

TEST(SafetySections, TypedBarsBecomeHashesWithWarningOne) {
  const JoinedSafetyText joined = JoinSafetySections(Sections({"a|b", "", "c"}));
  EXPECT_EQ(joined.text, "a#b||c||||||||");
  EXPECT_EQ(joined.warning, 1);
}

TEST(SafetySections, JoiningKeepsEverySectionWhole) {
  const std::string big(3000, 'b');
  const std::string middle(1000, 'm');
  const JoinedSafetyText joined = JoinSafetySections(Sections({big.c_str(), middle.c_str(), "kort"}));
  EXPECT_EQ(joined.text, big + "|" + middle + "|kort" + std::string(8, '|'));
  EXPECT_EQ(joined.warning, 0);
}

// Line 199 holds 3997 characters: the ten separators and the sections' text, a line break (CR LF
// on the sheet) stored as one character. Only a section that holds text and does not fit is cut.
TEST(SafetySections, OnlySectionsWithTextThatDoNotFitAreLeftOut) {
  const std::string fullest(3987, 'a');
  for (const std::size_t length : {std::size_t{3980}, std::size_t{3987}}) {
    const FittedSafetyText fitted = FitSafetyTextToRecord(JoinSafetySections(Sections({fullest.substr(0, length).c_str()})).text);
    EXPECT_FALSE(fitted.textRemoved) << length;
    EXPECT_EQ(fitted.text, fullest.substr(0, length) + "||||||||||");
  }
  const std::string over(3988, 'a');
  const FittedSafetyText cut = FitSafetyTextToRecord(JoinSafetySections(Sections({over.c_str()})).text);
  EXPECT_TRUE(cut.textRemoved);
  EXPECT_EQ(cut.text, "||||||||||");

  std::string lines;
  for (int line = 0; line < 1993; ++line) lines += "a\r\n";  // 3986 stored characters, 5979 on the sheet
  EXPECT_FALSE(FitSafetyTextToRecord(JoinSafetySections(Sections({lines.c_str(), "x"})).text).textRemoved);
  EXPECT_TRUE(FitSafetyTextToRecord(JoinSafetySections(Sections({lines.c_str(), "xy"})).text).textRemoved);

  // A section that does not fit is left out, and a later one that fits is kept.
  const std::string big(3000, 'b');
  const std::string middle(1000, 'm');
  const FittedSafetyText fitted =
      FitSafetyTextToRecord(JoinSafetySections(Sections({big.c_str(), middle.c_str(), "kort", "\r\n"})).text);
  EXPECT_EQ(fitted.text, big + "||kort|\r\n|||||||");
  EXPECT_TRUE(fitted.textRemoved);
}

TEST(SafetySections, SplittingGivesEmptySectionsWhereTheTextHasNone) {
  EXPECT_EQ(SplitSafetySections("one|two|three"), Sections({"one", "two", "three"}));
  EXPECT_EQ(SplitSafetySections("1|2|3|4|5|6|7|8|9|10|"), Sections({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(SplitSafetySections("   "), SafetySections{});
  EXPECT_EQ(SplitSafetySections(""), SafetySections{});
  EXPECT_EQ(SplitSafetySections("|x"), Sections({"", "x"}));
  EXPECT_EQ(SplitSafetySections("a\r\nb|c"), Sections({"a\r\nb", "c"}));
}

// A phrase is set off from the text before it by a blank, or a line break in a section written in
// lines, and never glued to it; the separator counts against the limit.
TEST(SafetySections, QuickEditTextIsAppendedApartUpToTheLimit) {
  const struct {
    const char* section;
    const char* text;
    const char* appended;
  } cases[] = {
      {"Meget brannfarlig.", "H242 Brannfarlig ved oppvarming.", "Meget brannfarlig. H242 Brannfarlig ved oppvarming."},
      {"Kj\xF8lig. ", "T\xF8rt.", "Kj\xF8lig. T\xF8rt."},
      {"Kj\xF8lig.", " T\xF8rt.", "Kj\xF8lig. T\xF8rt."},
      {"", "T\xF8rt.", "T\xF8rt."},
      {"GENERELT> Etsende.\r\nSVELGING> Etser.", "HUDKONTAKT> Skyll.", "GENERELT> Etsende.\r\nSVELGING> Etser.\r\nHUDKONTAKT> Skyll."},
      {"GENERELT> Etsende.\r\n", "HUDKONTAKT> Skyll.", "GENERELT> Etsende.\r\nHUDKONTAKT> Skyll."},
  };
  for (const auto& c : cases) EXPECT_EQ(WithQuickEditText(c.section, c.text), c.appended) << c.section;
  const std::string section(3990, 's');
  EXPECT_EQ(WithQuickEditText(section, "1234"), section + " 1234");
  EXPECT_EQ(WithQuickEditText(section, "12345"), section);
}

TEST(HazardClassLines, CodesAreTakenBeforeADashInTheSecondOrThirdPlace) {
  struct Case {
    const char* line;
    const char* code;
    const char* comparable;
  };
  const Case cases[] = {
      {"T+-Meget giftig", "T+", "Tx"}, {"T-Giftig", "T", "T"},     {"Xn-Helseskadelig", "Xn", "Xn"},
      {"Ingen", "", ""},               {"-Ingen", "", ""},         {"ABC-lang kode", "", ""},
      {"F+-Ekstremt brannfarlig", "F+", "Fx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HazardClassCode(c.line), c.code) << c.line;
    EXPECT_EQ(ComparableHazardCode(c.line), c.comparable) << c.line;
  }
  EXPECT_EQ(StoredHazardCode(HazardClass::Health, "T+"), "Tx");
  EXPECT_EQ(StoredHazardCode(HazardClass::Fire, "F+"), "Fx");
  EXPECT_EQ(StoredHazardCode(HazardClass::Health, "Xi"), "Xi");
  EXPECT_EQ(StoredHazardCode(HazardClass::Environment, "N"), "N");
}

TEST(PhraseText, PhrasesAreJoinedWithoutSeparatorAndTooMuchIsLeftOut) {
  EXPECT_EQ(ComposePhraseText({"A.", "B."}).text, "A.B.");
  const std::string long1(3000, 'a');
  const std::string long2(1000, 'b');
  const ComposedPhrases composed = ComposePhraseText({long1, long2, "kort"});
  EXPECT_EQ(composed.text, long1 + "kort");
  EXPECT_TRUE(composed.overflow);
}

TEST(PhraseText, ANewPhraseGoesBesideTheOneSelectedOrIntoAnEmptyList) {
  EXPECT_EQ(NewPhrasePlace(3, {1}, true), 1);
  EXPECT_EQ(NewPhrasePlace(3, {1}, false), 2);
  EXPECT_EQ(NewPhrasePlace(3, {2}, false), 3);
  EXPECT_EQ(NewPhrasePlace(0, {}, true), 0);
  EXPECT_EQ(NewPhrasePlace(3, {}, true), std::nullopt);
  EXPECT_EQ(NewPhrasePlace(3, {0, 2}, false), std::nullopt);
}

TEST(PhraseText, CategoriesOutsideOneToEightAreTheRiskPhrases) {
  EXPECT_EQ(PhraseCategoryOf(7).kind, PhraseKind::Storage);
  for (int number : {0, -1, 9, 100}) EXPECT_EQ(PhraseCategoryOf(number).kind, PhraseKind::Risk) << number;
}

}  // namespace
