// The numbers read once from the records' heads: each at its record and line, none where a search
// sees none, the same whichever threads read them.

#include "chemicals_database/model/record_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

// A record holding the given lines, the others empty.
std::string Record(const std::map<int, std::string>& lines) {
  const int last = lines.empty() ? 1 : lines.rbegin()->first;
  std::string record = "\\\n";
  for (int line = 2; line <= last; ++line) record += (lines.contains(line) ? lines.at(line) : "") + "\n";
  return record;
}

RecordHeads HeadsOf(const std::vector<std::string>& records) {
  RecordHeads heads;
  for (const std::string& record : records) {
    heads.Begin();
    heads.Take(record);
  }
  heads.End();
  return heads;
}

TEST(RecordNumbers, EachNumberAtItsRecordAndLineAndNoneWhereASearchSeesNone) {
  const std::string widest = std::string(46, ' ') + "12";  // 48 characters: a field's width
  const RecordHeads heads = HeadsOf({
      Record({{10, "18.02"}, {35, "3400"}, {54, " -114.5 "}, {191, "1e3"}}),
      Record({{10, "18 g"}, {54, widest}, {73, widest + " "}}),
      Record({{10, "46.07"}, {41, "0.79"}}),  // ends before line 54
      Record({{3, "NAME"}}),
  });
  const RecordNumbers numbers(heads, 1);
  struct Case {
    std::size_t record;
    int line;
    double expected;  // NaN: no number seen
  };
  const double none = std::nan("");
  const Case cases[] = {
      {0, 10, 18.02}, {0, 35, 3400}, {0, 36, none}, {0, 54, -114.5}, {0, 191, 1000},
      {1, 10, none},  // no number
      {1, 54, 12},    {1, 73, none},  // one character beyond a field is seen as empty
      {2, 10, 46.07}, {2, 41, 0.79},  {2, 54, none}, {2, 191, none},
      {3, 10, none},  {0, 3, none},   // line 3 is no numeric line
      {4, 10, none},  // no such record
  };
  for (const Case& c : cases) {
    const double found = numbers.At(c.record, c.line);
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(found)) << c.record << " line " << c.line << ": " << found;
    else
      EXPECT_EQ(found, c.expected) << c.record << " line " << c.line;
  }
}

TEST(RecordNumbers, ManyThreadsReadWhatOneReads) {
  std::vector<std::string> records;
  for (int n = 0; n < 40000; ++n)
    records.push_back(Record({{10, std::to_string(n)}, {88, n % 3 == 0 ? "x" : std::to_string(n) + ".5"}}));
  const RecordHeads heads = HeadsOf(records);
  const RecordNumbers one(heads, 1);
  const RecordNumbers several(heads, 4);
  for (std::size_t n = 0; n < records.size(); ++n) {
    ASSERT_EQ(several.At(n, 10), static_cast<double>(n)) << n;
    ASSERT_EQ(one.At(n, 10), static_cast<double>(n)) << n;
    if (n % 3 == 0)
      ASSERT_TRUE(std::isnan(several.At(n, 88))) << n;
    else
      ASSERT_EQ(several.At(n, 88), static_cast<double>(n) + 0.5) << n;
  }
}

}  // namespace
