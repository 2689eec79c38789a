// Every shipped chemical's risk section against its CLP classification in chemicals.csv: the hazard
// statements with their texts of the statement list, the signal word, and the pictograms that the
// CLP rules give those statements, which also choose the record's three hazard classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/services/charset.h"
#include "tests/chemicals_database/database_fixture.h"
#include "tests/chemicals_database/shipped_records.h"

namespace {

namespace fs = std::filesystem;

const fs::path DataFolder = fs::path(TAVRIN_SOURCE_DIR) / "chemicals_database" / "data";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

struct Classification {
  std::vector<std::string> codes;
  std::string signal;  // "danger", "warning" or empty
  std::string source;
};

// The classification of every row of chemicals.csv, by CAS number.
std::map<std::string, Classification> Classifications() {
  const std::vector<std::string> rows = SplitLines(ReadBytes(DataFolder / "chemicals.csv"));
  std::map<std::string, Classification> result;
  if (rows.empty()) return result;
  const std::vector<std::string> header = Split(rows[0], ';');
  const auto column = [&](const char* name) {
    return static_cast<std::size_t>(std::ranges::find(header, name) - header.begin());
  };
  const std::size_t cas = column("cas"), hazards = column("clp_hazards"), signal = column("clp_signal"),
                    source = column("clp_source");
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const std::vector<std::string> fields = Split(rows[row], ';');
    EXPECT_EQ(fields.size(), header.size()) << rows[row];
    if (fields.size() != header.size()) continue;
    Classification classification{{}, fields[signal], fields[source]};
    std::istringstream codes(fields[hazards]);
    for (std::string code; codes >> code;) classification.codes.push_back(code);
    result[fields[cas]] = classification;
  }
  return result;
}

// The statement texts of the program's list in the record's code page: Norwegian as rsetn.dat
// has them (the table's last column), English from the table's middle column; a record leaves out
// the supplier's instructions in angle brackets, having nothing to state for them.
std::map<std::string, std::string> StatementTexts(bool english) {
  static const std::regex instruction(R"(\s*<[^>]*>)");
  std::map<std::string, std::string> texts;
  for (const std::string& row : SplitLines(ReadBytes(DataFolder / "clp_statements.tsv"))) {
    const std::vector<std::string> fields = Split(row, '\t');
    if (fields.size() != 3) continue;
    texts[fields[0]] = std::regex_replace(Cp1252BytesFromUtf8(fields[english ? 1 : 2]).value_or("?"), instruction, "");
  }
  return texts;
}

// The pictograms of Annex V that CLP allocates to hazard statement numbers.
struct Allocation {
  int first;
  int last;
  const char* pictogram;
};
constexpr Allocation Allocations[] = {
    {200, 205, "GHS01"}, {240, 241, "GHS01"},                                           // explosive
    {206, 208, "GHS02"}, {220, 228, "GHS02"}, {232, 232, "GHS02"}, {241, 242, "GHS02"},  // flammable
    {250, 252, "GHS02"}, {260, 261, "GHS02"},
    {270, 272, "GHS03"},                                                                 // oxidising
    {280, 281, "GHS04"},                                                                 // gas under pressure
    {290, 290, "GHS05"}, {314, 314, "GHS05"}, {318, 318, "GHS05"},                       // corrosive
    {300, 301, "GHS06"}, {310, 311, "GHS06"}, {330, 331, "GHS06"},                       // acutely toxic
    {302, 302, "GHS07"}, {312, 312, "GHS07"}, {332, 332, "GHS07"}, {315, 315, "GHS07"},  // harmful, irritant
    {317, 317, "GHS07"}, {319, 319, "GHS07"}, {335, 336, "GHS07"}, {420, 420, "GHS07"},
    {304, 304, "GHS08"}, {334, 334, "GHS08"}, {340, 341, "GHS08"}, {350, 351, "GHS08"},  // serious health hazard
    {360, 361, "GHS08"}, {370, 373, "GHS08"},
    {400, 400, "GHS09"}, {410, 411, "GHS09"},                                            // aquatic environment
};

int StatementNumber(const std::string& code) {
  return code.size() >= 4 && code[0] == 'H' ? std::stoi(code.substr(1, 3)) : 0;
}

// The pictograms a label shows for the statements, with the precedence of Article 26: the
// exclamation mark never beside the skull, not for skin or eye irritation beside the corrosion
// sign, and not for skin sensitisation or irritation when the health hazard sign is there for
// respiratory sensitisation.
std::set<std::string> PictogramsOf(const std::vector<std::string>& codes) {
  std::set<std::string> pictograms;
  std::set<int> exclamationFor;
  for (const std::string& code : codes) {
    const int number = StatementNumber(code);
    for (const Allocation& allocation : Allocations) {
      if (number < allocation.first || number > allocation.last) continue;
      pictograms.insert(allocation.pictogram);
      if (std::string(allocation.pictogram) == "GHS07") exclamationFor.insert(number);
    }
  }
  if (pictograms.contains("GHS05")) {
    exclamationFor.erase(315);
    exclamationFor.erase(319);
  }
  const bool respiratorySensitiser = std::ranges::any_of(codes, [](const auto& code) { return code == "H334"; });
  if (respiratorySensitiser) {
    for (const int number : {315, 317, 319}) exclamationFor.erase(number);
  }
  if (pictograms.contains("GHS06") || exclamationFor.empty()) pictograms.erase("GHS07");
  return pictograms;
}

// The record's class code: the first of the class's pictograms that the record shows, as the class
// lists code it (GHS06 as G6).
std::string ClassCode(const std::set<std::string>& pictograms, std::initializer_list<const char*> order) {
  for (const char* pictogram : order)
    if (pictograms.contains(pictogram)) return std::string("G") + pictogram[4];
  return "";
}

// Statements that only a category with the signal word "Danger" carries.
bool NeedsDanger(const std::string& code) {
  static const std::set<int> danger = {200, 201, 202, 203, 220, 222, 224, 225, 230, 231, 232, 240, 241, 250,
                                       260, 270, 271, 300, 301, 304, 310, 311, 314, 318, 330, 331, 334, 340,
                                       350, 360, 370, 372};
  return danger.contains(StatementNumber(code));
}

// Statements that a category with "Danger" may carry (the others are "Warning" only).
bool MayNeedDanger(const std::string& code) {
  static const std::set<int> either = {221, 228, 242, 251, 252, 261, 272};
  return NeedsDanger(code) || either.contains(StatementNumber(code));
}

class ShippedClassification : public ::testing::TestWithParam<int> {};

TEST_P(ShippedClassification, RiskSectionsHoldTheClassificationWithTheListTextsAndItsPictograms) {
  const bool english = GetParam() == EnglishLanguage;
  const auto classifications = Classifications();
  const auto texts = StatementTexts(english);
  const std::string signalLabel = english ? "Signal word: " : "Varselord: ";
  const std::string pictogramLabel = english ? "Hazard pictograms: " : "Farepiktogrammer: ";
  const std::map<std::string, std::string> signalWords = {{"danger", english ? "Danger" : "Fare"},
                                                          {"warning", english ? "Warning" : "Advarsel"}};
  const std::regex codeLine(R"(^((?:EUH|H)\d{3}[A-Za-z]*) (.*)$)");
  const std::regex pictogramCode(R"(GHS0\d)");
  std::size_t records = 0;
  for (const auto& file : ShippedFiles(GetParam())) {
    for (const auto& record : file.records) {
      ++records;
      const std::string& name = record[2];
      const auto found = classifications.find(record[4]);
      ASSERT_NE(found, classifications.end()) << name << ": no row in chemicals.csv";
      const Classification& classification = found->second;
      const std::vector<std::string> sections = SafetySections(record);
      ASSERT_EQ(sections.size(), 10u) << name;

      std::vector<std::string> codes;
      std::string signal;
      std::set<std::string> named;
      for (const std::string& line : Split(sections[1], '\a')) {
        std::smatch parts;
        if (std::regex_match(line, parts, codeLine)) {
          codes.push_back(parts[1]);
          const auto text = texts.find(parts[1]);
          ASSERT_NE(text, texts.end()) << name << ": " << parts[1] << " is not in the statement list";
          EXPECT_EQ(parts[2].str(), text->second) << name << ": " << parts[1];
        } else if (line.starts_with(signalLabel)) {
          signal = line.substr(signalLabel.size());
        } else if (line.starts_with(pictogramLabel)) {
          for (auto match = std::sregex_iterator(line.begin(), line.end(), pictogramCode);
               match != std::sregex_iterator(); ++match)
            EXPECT_TRUE(named.insert(match->str()).second) << name << ": " << match->str() << " twice";
        } else {
          EXPECT_TRUE(classification.codes.empty()) << name << ": a line of no statement: " << line;
        }
      }
      EXPECT_EQ(codes, classification.codes) << name;
      EXPECT_EQ(signal, classification.codes.empty() ? "" : signalWords.at(classification.signal)) << name;

      const std::set<std::string> pictograms = PictogramsOf(codes);
      EXPECT_EQ(named, pictograms) << name;
      EXPECT_EQ(record[169], ClassCode(pictograms, {"GHS06", "GHS08", "GHS05", "GHS07"})) << name << ": health";
      EXPECT_EQ(record[170], ClassCode(pictograms, {"GHS01", "GHS02", "GHS03", "GHS04"})) << name << ": fire";
      EXPECT_EQ(record[168], ClassCode(pictograms, {"GHS09"})) << name << ": environment";
    }
  }
  EXPECT_EQ(records, classifications.size());
}

bool HasAny(const std::vector<std::string>& codes, std::initializer_list<int> numbers) {
  return std::ranges::any_of(codes, [&](const std::string& code) {
    return std::ranges::find(numbers, StatementNumber(code)) != numbers.end();
  });
}

bool Says(const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; }

// The precautionary section: statements of the program's list, code first, at most six as on a
// label, among them those that the gravest hazards cannot go without.
TEST_P(ShippedClassification, PrecautionarySectionsHoldListStatementsThatFitTheClassification) {
  const bool english = GetParam() == EnglishLanguage;
  const auto classifications = Classifications();
  const auto texts = StatementTexts(english);
  const std::regex codeLine(R"(^(P\d{3}(?:\+P\d{3})*) (.*)$)");
  for (const auto& file : ShippedFiles(GetParam())) {
    for (const auto& record : file.records) {
      const std::string& name = record[2];
      const std::vector<std::string>& hazards = classifications.at(record[4]).codes;
      const std::vector<std::string> sections = SafetySections(record);
      ASSERT_EQ(sections.size(), 10u) << name;
      std::vector<std::string> codes;
      for (const std::string& line : Split(sections[2], '\a')) {
        std::smatch parts;
        if (!std::regex_match(line, parts, codeLine)) {
          EXPECT_TRUE(hazards.empty()) << name << ": not a precautionary statement: " << line;
          continue;
        }
        codes.push_back(parts[1]);
        ASSERT_TRUE(texts.contains(parts[1])) << name << ": " << parts[1] << " is not in the statement list";
        EXPECT_EQ(parts[2].str(), texts.at(parts[1])) << name << ": " << parts[1];
      }
      EXPECT_EQ(codes.empty(), hazards.empty()) << name;
      EXPECT_LE(codes.size(), 6u) << name;
      const auto has = [&](const char* code) { return std::ranges::count(codes, code) == 1; };
      if (HasAny(hazards, {220, 221, 224, 225, 226, 228})) {
        EXPECT_TRUE(has("P210")) << name << ": flammable";
      }
      if (HasAny(hazards, {300, 301})) {
        EXPECT_TRUE(has("P301+P310")) << name << ": toxic if swallowed";
      }
      if (HasAny(hazards, {340, 350, 360})) {
        EXPECT_TRUE(has("P201")) << name << ": carcinogen, mutagen, toxic to reproduction";
      }
      if (HasAny(hazards, {400, 410, 411})) {
        EXPECT_TRUE(has("P273")) << name << ": toxic to aquatic life";
      }
      if (HasAny(hazards, {260, 261})) {
        EXPECT_TRUE(has("P223")) << name << ": flammable gas with water";
      }
    }
  }
}

// The health, fire and first-aid sections say what the classification says, and nothing it
// does not: "toxic" only of acute toxicity, cancer only of a carcinogen, "not combustible" never of a
// flammable, water kept from what reacts with it, the doctor at once for corrosive eyes.
TEST_P(ShippedClassification, HealthFireAndFirstAidSectionsFollowTheClassification) {
  const bool english = GetParam() == EnglishLanguage;
  const auto classifications = Classifications();
  for (const auto& file : ShippedFiles(GetParam())) {
    for (const auto& record : file.records) {
      const std::string& name = record[2];
      const std::vector<std::string>& hazards = classifications.at(record[4]).codes;
      const std::vector<std::string> sections = SafetySections(record);
      ASSERT_EQ(sections.size(), 10u) << name;
      std::string health = sections[3];
      std::ranges::transform(health, health.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
      const std::string& fire = sections[4];
      const std::vector<std::string> firstAid = Split(sections[5], '\a');
      ASSERT_EQ(firstAid.size(), 4u) << name;

      EXPECT_EQ(Says(health, english ? "toxic" : "giftig"), HasAny(hazards, {300, 301, 310, 311, 330, 331})) << name;
      EXPECT_EQ(Says(health, english ? "cancer" : "kreft"), HasAny(hazards, {350, 351})) << name;
      EXPECT_EQ(Says(health, english ? "corrosive" : "etsende"), HasAny(hazards, {314}) ||
                std::ranges::count(hazards, "EUH071") > 0) << name;
      if (Says(fire, english ? "Not combustible" : "Ikke brennbart")) {
        EXPECT_FALSE(HasAny(hazards, {220, 221, 224, 225, 226, 228, 250, 251, 260, 261, 270, 271, 272})) << name;
      }
      const bool reactsWithWater = HasAny(hazards, {260, 261}) || std::ranges::count(hazards, "EUH014") > 0;
      EXPECT_EQ(Says(fire, english ? "Never use water" : "Aldri vann"), reactsWithWater) << name;
      EXPECT_EQ(Says(firstAid[0], english ? "to a doctor at once" : "straks til lege"), HasAny(hazards, {314, 318}))
          << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedClassification, ::testing::Values(NorwegianLanguage, EnglishLanguage));

TEST(ShippedClassificationTable, EveryRowNamesItsSourceAndASignalWordThatItsStatementsAllow) {
  for (const auto& [cas, classification] : Classifications()) {
    EXPECT_TRUE(classification.source.starts_with("CLP Annex VI") || classification.source.starts_with("ECHA C&L"))
        << cas << ": " << classification.source;
    if (classification.codes.empty()) {
      EXPECT_EQ(classification.signal, "") << cas;
      continue;
    }
    const bool needsDanger = std::ranges::any_of(classification.codes, NeedsDanger);
    const bool mayNeedDanger = std::ranges::any_of(classification.codes, MayNeedDanger);
    EXPECT_EQ(classification.signal, needsDanger ? "danger" : mayNeedDanger ? classification.signal : "warning") << cas;
    EXPECT_TRUE(classification.signal == "danger" || classification.signal == "warning") << cas;
  }
}

// Classifications checked by hand against Annex VI: the ones that the former coarse tags got wrong, and the ones
// that its 17th, 21st and 22nd adaptations (Delegated Regulations (EU) 2021/849, 2024/197, 2024/2564) changed.
TEST(ShippedClassificationTable, TheHarmonisedClassificationsOfTheChemicalsCheckedByHand) {
  const auto classifications = Classifications();
  const struct {
    const char* cas;
    const char* name;
    std::vector<std::string> codes;
  } checked[] = {
      {"67-56-1", "methanol", {"H225", "H301", "H311", "H331", "H370"}},
      {"71-43-2", "benzene", {"H225", "H304", "H315", "H319", "H340", "H350", "H372"}},
      {"67-64-1", "acetone", {"H225", "H319", "H336", "EUH066"}},
      {"110-54-3", "hexane", {"H225", "H304", "H315", "H336", "H361f", "H372", "H411"}},
      {"108-88-3", "toluene", {"H225", "H304", "H315", "H336", "H361d", "H373"}},
      {"67-66-3", "chloroform", {"H302", "H315", "H319", "H331", "H351", "H361d", "H372"}},
      {"56-23-5", "tetrachloromethane", {"H301", "H311", "H331", "H351", "H372", "H412", "H420"}},
      {"10043-35-3", "boric acid", {"H360FD"}},
      {"7664-41-7", "ammonia", {"H221", "H280", "H314", "H331", "H400"}},
      {"77-92-9", "citric acid", {"H319", "H335"}},
      {"7439-92-1", "massive lead", {"H360FD", "H362", "H410"}},
      {"7440-22-4", "silver", {"H361f"}},
  };
  for (const auto& chemical : checked) {
    ASSERT_TRUE(classifications.contains(chemical.cas)) << chemical.name;
    EXPECT_EQ(classifications.at(chemical.cas).codes, chemical.codes) << chemical.name;
  }
  EXPECT_TRUE(std::ranges::count(classifications.at("75-09-2").codes, "H351")) << "dichloromethane";
}

}  // namespace
