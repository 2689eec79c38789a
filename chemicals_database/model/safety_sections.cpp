#include "chemicals_database/model/safety_sections.h"

#include <algorithm>

#include "chemicals_database/model/record_layout.h"

namespace {

constexpr char SectionSeparator = '|';
constexpr char SeparatorReplacement = '#';
// Only this much of a text is looked at to decide that it holds nothing but blanks.
constexpr std::size_t BlankTestLength = 3990;

}  // namespace

JoinedSafetyText JoinSafetySections(const SafetySections& sections) {
  JoinedSafetyText joined;
  for (std::string section : sections) {
    if (std::ranges::count(section, SectionSeparator) > 0) {
      std::ranges::replace(section, SectionSeparator, SeparatorReplacement);
      joined.warning = 1;
    }
    joined.text += section;
    joined.text += SectionSeparator;
  }
  return joined;
}

FittedSafetyText FitSafetyTextToRecord(std::string_view text) {
  FittedSafetyText fitted;
  // Every separator is stored, so the sections share what the line holds beyond them.
  const std::size_t room = SafetyTextLimit - SafetySectionCount;
  std::size_t used = 0;
  for (const std::string& section : SplitSafetySections(text)) {
    const std::size_t stored = section.size() - static_cast<std::size_t>(std::ranges::count(section, '\r'));
    if (used + stored <= room) {
      used += stored;
      fitted.text += section;
    } else {
      fitted.textRemoved = true;
    }
    fitted.text += SectionSeparator;
  }
  return fitted;
}

SafetySections SplitSafetySections(std::string_view text) {
  SafetySections sections;
  const std::string_view tested = text.substr(0, BlankTestLength);
  if (std::ranges::all_of(tested, [](char c) { return c == ' '; })) return sections;
  std::size_t start = 0;
  for (int index = 0; index < SafetySectionCount && start <= text.size(); ++index) {
    const std::size_t end = text.find(SectionSeparator, start);
    sections[index] = std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return sections;
}

SafetySections SafetySheetTemplates() {
  SafetySections sections;
  sections[3] = "GENERELT> \xD8YE> SVELGING> INN\xC5NDING> HUDKONTAKT>";
  sections[5] = "\xD8YE> SVELGING> INN\xC5NDING> HUDKONTAKT>";
  sections[8] = "AVFALLSGRUPPE> SPILL/S\xD8L>";
  return sections;
}

std::string WithQuickEditText(const std::string& section, std::string_view quickEditText) {
  std::string separator;
  const bool sectionEndsInSpace = !section.empty() && (section.back() == ' ' || section.back() == '\n');
  const bool textStartsInSpace =
      !quickEditText.empty() && (quickEditText.front() == ' ' || quickEditText.front() == '\r');
  if (!section.empty() && !quickEditText.empty() && !sectionEndsInSpace && !textStartsInSpace)
    separator = section.find("\r\n") != std::string::npos ? "\r\n" : " ";
  if (section.size() + separator.size() + quickEditText.size() > QuickEditSectionLimit) return section;
  return section + separator + std::string(quickEditText);
}

std::string HazardClassCode(std::string_view line) {
  const std::size_t dash = line.find('-');
  if (dash != 1 && dash != 2) return {};
  return std::string(line.substr(0, dash));
}

std::string StoredHazardCode(HazardClass hazardClass, std::string_view code) {
  if (hazardClass == HazardClass::Health && code == "T+") return "Tx";
  if (hazardClass == HazardClass::Fire && code == "F+") return "Fx";
  return std::string(code);
}

std::string ComparableHazardCode(std::string_view line) {
  std::string code = HazardClassCode(line);
  if (code.size() > 1 && code[1] == '+') code[1] = 'x';
  return code;
}
