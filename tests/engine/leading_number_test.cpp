#include "engine/numbers/number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/numbers/typed_number.h"

namespace {

// A formula or a word that begins with the letters of "NaN", "INF" or "INFINITY" is no number,
// however the standard conversion reads it: a formula field that starts with it is no coefficient.
TEST(ReadLeadingReal, ReadsDigitsNeverNaNOrInfinity) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"2AgCl", 2.0},      {" -1.5E3x", -1500.0}, {"+.5", 0.5},   {"AgCl", 0.0},
      {"NaN", 0.0},        {"nan", 0.0},          {"NaNO2", 0.0}, {"NaN3", 0.0},
      {"NaNH2", 0.0},      {"INF", 0.0},          {"-inf", 0.0},  {"INFINITY", 0.0},
      {"+Infinity", 0.0},  {" NaN(1)", 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLeadingReal(c.text), c.value) << c.text;
}

TEST(TypedNumber, NaNAndInfinityAreNoNumbers) {
  for (const char* text : {"NaN", "nan", "INF", "-INF", "INFINITY", "infinity", "NaN3"})
    EXPECT_EQ(TypedNumber(text), std::nullopt) << text;
}

}  // namespace
