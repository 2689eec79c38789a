#include "tests/chemicals_database/shipped_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "chemicals_database/model/database_list.h"
#include "tests/chemicals_database/database_fixture.h"
#include "tests/engine/test_support.h"

std::vector<ShippedFile> ShippedFiles(int language) {
  const std::filesystem::path source = TAVRIN_SOURCE_DIR;
  std::vector<ShippedFile> files;
  const auto list = TextLines(ReadBytes(source / "dats/opendats.dat"));
  for (const auto& entry : DatabaseFileEntries(list, ThreeDigitLanguageCode(language))) {
    std::string path = entry;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string text = ReadBytes(source / path);
    EXPECT_FALSE(text.empty()) << entry;
    EXPECT_TRUE(text.ends_with("\n\\\n")) << entry << ": the closing backslash line";
    EXPECT_EQ(text.find('\r'), std::string::npos) << entry << ": line ends are LF";
    ShippedFile file{entry, {}};
    for (const auto& line : TextLines(text)) {
      if (line.starts_with('\\'))
        file.records.emplace_back();
      else if (!file.records.empty())
        file.records.back().push_back(line);
    }
    EXPECT_TRUE(!file.records.empty() && file.records.back().empty()) << entry;
    if (!file.records.empty()) file.records.pop_back();
    for (auto& record : file.records) record.insert(record.begin(), "\\");
    files.push_back(std::move(file));
  }
  return files;
}

std::vector<std::string> SafetySections(const ShippedRecord& record) {
  std::vector<std::string> sections;
  if (record.size() < 199) return sections;
  const std::string& safety = record[198];
  for (std::size_t start = 0, end; (end = safety.find('|', start)) != std::string::npos; start = end + 1)
    sections.push_back(safety.substr(start, end - start));
  return sections;
}
