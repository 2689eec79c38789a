#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "spectroscopy/model/spectral_peaks.h"

namespace {

struct PeakCase {
  const char* line;
  bool positiveOnly;
  std::vector<float> peaks;
};

TEST(ReadPeakList, NumbersAsTypedWithSeparatorsAndStrayCharacters) {
  const std::vector<PeakCase> cases = {
      {"3350 2970 1050", true, {3350, 2970, 1050}},
      {"1,715  2,950", true, {1715, 2950}},  // commas are skipped, not separators
      {"1.2E3", true, {1.23f}},              // letters are skipped inside a number
      {"0 -5 43", true, {43}},               // MS and IR keep values above 0 only
      {"- . 1.2", false, {0, 0, 1.2f}},      // NMR: a lone sign or point is a peak at 0
      {"-0.5 7.26", false, {-0.5f, 7.26f}},
      {"1.1\t2.2", false, {1.12f}},          // a tab does not close a number
      {"12 34\n56", true, {12}},             // a line feed ends the scan and drops 34
      {"abc", true, {}},
      // Only the leading number of a run of digits, signs and points counts.
      {"--5 1-2 1.2.3 5- -.", false, {0, 1, 1.2f, 5, 0}},
      {"0x10 inf nan 1e", false, {10, 1}},  // letters are skipped, so no hex, infinity or NaN is read
  };
  for (const PeakCase& c : cases) EXPECT_EQ(ReadPeakList(c.line, c.positiveOnly), c.peaks) << c.line;
}

TEST(ReadPeakList, LongNumberDropsTheRestAndTheListHoldsNinetyNine) {
  const std::string longNumber(36, '1');
  EXPECT_EQ(ReadPeakList("5 " + longNumber + " 7", true), std::vector<float>{5});

  std::string many;
  for (int i = 1; i <= 120; ++i) many += "1 ";
  EXPECT_EQ(ReadPeakList(many, true).size(), 99u);

  // The scan stops after 252 characters: the number that starts beyond them is not read.
  const std::string padded = std::string(250, ' ') + "12345";
  EXPECT_EQ(ReadPeakList(padded, true), std::vector<float>{12});
}

// What the peak reader would read otherwise than it is typed is named, and only that.
TEST(FirstPeakTextNotANumber, NamesTheFirstTextThatIsNoPlainNumber) {
  struct Case {
    std::string line;
    std::optional<std::string> named;
  };
  const std::string longest(35, '9');  // 1E35, within single precision
  const Case cases[] = {
      {"3350 -0.5 .5 7. 007", std::nullopt},
      {"12  " + longest, std::nullopt},
      {"", std::nullopt},
      {"12 1e3 46,45", "1e3"},
      {"46,45", "46,45"},
      {"1e400", "1e400"},
      {"1e", "1e"},
      {"0x10", "0x10"},
      {"inf", "inf"},
      {"nan", "nan"},
      {"5 - 6", "-"},
      {"5 .", "."},
      {"1.2.3", "1.2.3"},
      {"--5", "--5"},
      {"+5", "+5"},
      {"1\t2", "1\t2"},
      {longest + "9", longest + "9"},  // longer than a number the reader takes
      {"1 2\nx", std::nullopt},        // the scan ends at the line feed
  };
  for (const Case& c : cases) EXPECT_EQ(FirstPeakTextNotANumber(c.line), c.named) << c.line;
}

}  // namespace
