#pragma once
// The numbers on the numeric lines of every record's head, read once when a file is indexed, so
// that a numeric search compares numbers and reads no line anew for each record it passes.
#include <cstddef>
#include <vector>

#include "chemicals_database/model/record_heads.h"

class RecordNumbers {
 public:
  RecordNumbers() = default;
  // The numbers of every head, read by `threads` as DoPartsInParallel takes it.
  RecordNumbers(const RecordHeads& heads, unsigned threads);

  // The number on `line` of record n (from 0) as a search sees it (see NumberSeenOn), or NaN where
  // that line holds none, the record ends before it, or the line is no numeric line.
  double At(std::size_t record, int line) const;

 private:
  std::size_t records_ = 0;
  std::vector<double> values_;  // line by line: the numbers of NumericLines[k] from k * records_ on
};
