#include "engine/numbers/typed_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TypedCase {
  std::string text;
  int limits;
  std::optional<double> value;
};

TEST(TypedNumber, ReadsTheWholeTextOrNothing) {
  const TypedCase cases[] = {
      {"1.5", DoublePrecisionLimits, 1.5},
      {" - 2 . 5E3 ", DoublePrecisionLimits, -2500.0},
      {"0", DoublePrecisionLimits, 0.0},
      {"", DoublePrecisionLimits, std::nullopt},
      {"   ", DoublePrecisionLimits, std::nullopt},
      {"1.2.3", DoublePrecisionLimits, std::nullopt},
      {"12,5", DoublePrecisionLimits, std::nullopt},
      {"3 mol", DoublePrecisionLimits, std::nullopt},
      {"abc", DoublePrecisionLimits, std::nullopt},
      {"1E300", DoublePrecisionLimits, 1E300},
      {"1E300", SinglePrecisionLimits, std::nullopt},
      {"1E999", DoublePrecisionLimits, std::nullopt},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(TypedNumber(c.text, c.limits), c.value);
  }
}

// A field that may be left empty: blank is 0, anything else as TypedNumber reads it.
TEST(TypedNumber, AnEmptyFieldCountsAsZeroWhereItMayBeLeftEmpty) {
  const TypedCase cases[] = {
      {"", DoublePrecisionLimits, 0.0},
      {"   ", DoublePrecisionLimits, 0.0},
      {" 1 2 ", DoublePrecisionLimits, 12.0},
      {"abc", DoublePrecisionLimits, std::nullopt},
      {"1E300", SinglePrecisionLimits, std::nullopt},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(TypedNumberOrZero(c.text, c.limits), c.value);
  }
}

// A field that takes only a number above 0: the blanks go first, as TypedNumber reads the text.
TEST(TypedNumber, APositiveFieldTakesOnlyANumberAboveZero) {
  const TypedCase cases[] = {
      {"5", DoublePrecisionLimits, 5.0},
      {" 5", DoublePrecisionLimits, 5.0},
      {"5 ", DoublePrecisionLimits, 5.0},
      {"0 5", DoublePrecisionLimits, 5.0},
      {"1e-300", DoublePrecisionLimits, 1e-300},
      {"0", DoublePrecisionLimits, std::nullopt},
      {"-0", DoublePrecisionLimits, std::nullopt},
      {"-1", DoublePrecisionLimits, std::nullopt},
      {"1e-400", DoublePrecisionLimits, std::nullopt},
      {"1E300", SinglePrecisionLimits, std::nullopt},
      {"abc", DoublePrecisionLimits, std::nullopt},
      {"", DoublePrecisionLimits, std::nullopt},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(PositiveTypedNumber(c.text, c.limits), c.value);
  }
}

// A refused number says whether it was too large, too small, or no number at all.
TEST(TypedNumber, ARefusedNumberIsTooLargeTooSmallOrNoNumber) {
  using enum TypedNumberFault;
  const std::pair<std::string, TypedNumberFault> cases[] = {
      {"1e400", TooLarge},    {"-1E400", TooLarge},  {"1e99999", TooLarge},  {"1e-400", TooSmall},
      {"-1e-400", TooSmall},  {"1e-320", TooSmall},  {"1e-99999", TooSmall}, {"abc", NotANumber},
      {"1e400x", NotANumber}, {"1.2.3", NotANumber}, {"", NotANumber},       {"1e", NotANumber},
  };
  for (const auto& [text, fault] : cases) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_FALSE(TypedNumber(text));
    EXPECT_EQ(TypedNumberFaultOf(text), fault);
  }
  EXPECT_EQ(TypedNumberFaultOf("1E39", SinglePrecisionLimits), TooLarge);
  EXPECT_EQ(TypedNumberFaultOf("1E-50", SinglePrecisionLimits), TooSmall);
}

}  // namespace

namespace {

TEST(TypedCelsius, NoTemperatureBelowAbsoluteZero) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"25", 25.0}, {"-273.15", -273.15}, {"-273.16", std::nullopt}, {"-300", std::nullopt},
               {"-1E5", std::nullopt}, {"1E4", 1E4}, {"abc", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(TypedCelsius(c.text), c.value) << c.text;
}

}  // namespace
