#include "chemicals_database/model/record_numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "chemicals_database/model/parallel_parts.h"
#include "chemicals_database/model/record_number.h"
#include "platform/services/text_file.h"

namespace {

constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t RecordsPerPart = 1 << 14;

// Where each numeric line stands in a head.
constexpr std::array<std::size_t, NumericLines.size()> HeadPlaces = [] {
  std::array<std::size_t, NumericLines.size()> places{};
  for (std::size_t k = 0; k < NumericLines.size(); ++k) {
    const auto kept = std::ranges::find(HeadKeptLines, NumericLines[k]);
    if (kept == HeadKeptLines.end()) throw "a head keeps every numeric line";
    places[k] = static_cast<std::size_t>(kept - HeadKeptLines.begin());
  }
  return places;
}();

int NumericPlaceOfLine(int line) {
  const auto found = std::ranges::find(NumericLines, line);
  return found == NumericLines.end() ? -1 : static_cast<int>(found - NumericLines.begin());
}

}  // namespace

RecordNumbers::RecordNumbers(const RecordHeads& heads, unsigned threads)
    : records_(heads.Count()), values_(NumericLines.size() * heads.Count(), NoNumber) {
  const std::size_t parts = (records_ + RecordsPerPart - 1) / RecordsPerPart;
  DoPartsInParallel(parts, threads, [&](std::size_t part) {
    std::vector<std::string_view> lines;
    const std::size_t last = std::min(records_, (part + 1) * RecordsPerPart);
    for (std::size_t record = part * RecordsPerPart; record < last; ++record) {
      platform::SplitLineViews(heads.Head(record), lines);
      for (std::size_t k = 0; k < NumericLines.size(); ++k) {
        if (HeadPlaces[k] >= lines.size()) continue;
        if (const auto number = NumberSeenOn(lines[HeadPlaces[k]])) values_[k * records_ + record] = *number;
      }
    }
  });
}

double RecordNumbers::At(std::size_t record, int line) const {
  const int place = NumericPlaceOfLine(line);
  if (place < 0 || record >= records_) return NoNumber;
  return values_[static_cast<std::size_t>(place) * records_ + record];
}
