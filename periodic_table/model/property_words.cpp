#include "periodic_table/model/property_words.h"

#include "engine/formtext.h"

namespace {

struct WordPair {
  const char* norwegian;
  const char* english;
};

constexpr WordPair CrystalStructures[] = {
    {"Flatsentrert kubisk", "Cubic, face centered"},
    {"Romsentrert kubisk", "Cubic, body centered"},
    {"Kubisk", "Cubic"},
    {"Heksagonal", "Hexagonal"},
    {"Rombisk", "Rhombohedral"},
    {"Tetragonal", "Tetragonal"},
    {"Orthorombisk", "Orthorhombic"},
    {"Monoklin", "Monoclinic"},
};

std::string InLanguage(const WordPair& words, bool english) { return english ? words.english : words.norwegian; }

}  // namespace

std::string ElementDisplayName(int Z, bool english) {
  std::string englishName;
  if (english && GetEnglishElementName(englishName, Z) != 0 && !englishName.empty()) return englishName;
  return ElementByNumber(Z).name;
}

std::string AcidBaseText(std::uint8_t code, bool english) {
  if (code == 3 || code == 4) return InLanguage({"Sur", "Acidic"}, english);
  if (code == 5) return InLanguage({"Amfot.", "Amphot."}, english);
  if (code >= 6 && code <= 8) return InLanguage({"Basisk", "Basic"}, english);
  return {};
}

std::string CrystalStructureText(std::uint8_t code, bool english) {
  if (code < 1 || code > std::size(CrystalStructures)) return {};
  return InLanguage(CrystalStructures[code - 1], english);
}

std::string OxidationStatesText(const ElementRecord& element) {
  std::string text;
  for (std::int8_t state : element.oxidationStates) {
    if (state == 0) break;
    if (!text.empty()) text += ',';
    text += std::to_string(state);
  }
  return text;
}

int StableIsotopeCount(int Z) { return IsotopesByNumber(Z).count & 0xFF; }
