#include "chemicals_database/model/numeric_criteria.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chemicals_database/model/record_number.h"

NumericCriteria::NumericCriteria(const SearchCommand& command) {
  if (!command.hasCriteria) return;
  for (const SearchCriterion& criterion : command.criteria) {
    if (!std::ranges::all_of(criterion.lines, IsNumericRecordLine)) continue;
    criteria_.push_back({DatabaseNumber(criterion.value).value_or(std::numeric_limits<double>::quiet_NaN()),
                         criterion.lines});
  }
}

bool NumericCriteria::MayMatch(const DatabaseFile& file, int record, float tolerance) const {
  return std::ranges::all_of(criteria_, [&](const Criterion& criterion) {
    return std::ranges::any_of(criterion.lines, [&](int line) {
      return std::fabs(file.Number(record, line) - criterion.sought) < static_cast<double>(tolerance);
    });
  });
}
