#pragma once
// The criteria of a search command that look at numeric lines alone, decided from a file's numbers
// before any line of a record is split: a record that fails one of them is no hit, so a numeric
// search passes most records at the cost of a comparison.
#include <vector>

#include "chemicals_database/model/record_index.h"
#include "chemicals_database/model/search_command.h"

class NumericCriteria {
 public:
  explicit NumericCriteria(const SearchCommand& command);
  // False when record n (from 1) of the file fails a numeric criterion within the tolerance (as
  // MatchRecord would find); true when the rest of the command must tell.
  bool MayMatch(const DatabaseFile& file, int record, float tolerance) const;

 private:
  struct Criterion {
    double sought;  // NaN for a value that is no number, which no line matches
    std::vector<int> lines;
  };
  std::vector<Criterion> criteria_;
};
