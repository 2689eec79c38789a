#pragma once

// The chemicals database delivered with the program, read as records of whole lines.

#include <string>
#include <vector>

using ShippedRecord = std::vector<std::string>;  // line n at index n - 1

struct ShippedFile {
  std::string entry;
  std::vector<ShippedRecord> records;
};

// The files that dats/opendats.dat lists for one language, each split into its records; the file's
// frame (a closing backslash line, LF line ends) is checked on the way.
std::vector<ShippedFile> ShippedFiles(int language);

// The ten sections of a record's safety text (line 199), without their '|'.
std::vector<std::string> SafetySections(const ShippedRecord& record);
