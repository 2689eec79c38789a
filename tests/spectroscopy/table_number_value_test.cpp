#include "spectroscopy/model/table_number_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A number the table editors store: a whole number of double precision, refused where its text,
// read from the front as far as it is a number, comes to 0 although its value is not 0.
TEST(TableNumberValue, WholeNumbersWhoseLeadingReadingAgrees) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1750", 1750},
      {"-3.5", -3.5},
      {"+5", 5},
      {".5", 0.5},
      {"7.", 7},
      {"1.8E3", 1800},
      {"0", 0},
      {"-0", 0},
      {"0.000", 0},
      {"0e5", 0},
      {"1 0", 10},  // blanks are dropped, and the leading 1 is no 0
      {" 2 ", 2},
      {"0 5", std::nullopt},  // 5, but it reads as 0 from the front
      {"- 5", std::nullopt},
      {". 5", std::nullopt},
      {"+ 5", std::nullopt},
      {"", std::nullopt},
      {"1e", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"12,5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e400", std::nullopt},
      {"1e-400", std::nullopt},
      {std::string(35, '1'), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TableNumberValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
