#include "engine/formcalc.h"

namespace {

constexpr char MiddleDot = '\xB7';  // "·" in Windows-1252

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAdductMark(char c) { return c == '*' || c == '.' || c == MiddleDot; }

// Characters of the count after a hydrate dot: digits with at most one '.' ("5", "0.5").
std::size_t CountLength(std::string_view text, std::size_t position) {
  std::size_t end = position;
  bool dotSeen = false;
  while (end < text.size() && (IsDigit(text[end]) || (text[end] == '.' && !dotSeen))) {
    dotSeen |= text[end] == '.';
    ++end;
  }
  return end;
}

// "H2O" or "D2O" at position, followed by the end, a charge or another adduct mark.
bool IsWaterAt(std::string_view text, std::size_t position) {
  const std::string_view rest = text.substr(position);
  if (!(rest.starts_with("H2O") || rest.starts_with("D2O"))) return false;
  if (rest.size() == 3) return true;
  const char after = rest[3];
  return IsAdductMark(after) || after == '+' || after == '-' || after == '?';
}

// A '.' after the first letter of the formula is the hydrate mark when a count and water follow it
// ("CuSO4.5H2O", "CaSO4.0.5H2O"), or when it stands between a count or bracket and a symbol or bracket
// ("(NH4)2SO4.FeSO4", "CuSO4.H2O"); any other '.' belongs to a number ("Fe0.95O", "C3.7H8.1",
// "0.5mH2O") or is refused as a lone '.' ("C.H4").
bool IsHydrateDot(std::string_view text, std::size_t position, bool letterBefore) {
  if (!letterBefore || position == 0 || position + 1 >= text.size()) return false;
  const char before = text[position - 1];
  const char next = text[position + 1];
  const bool afterCountOrBracket = IsDigit(before) || before == ')' || before == ']';
  if (afterCountOrBracket && ((next >= 'A' && next <= 'Z') || next == '(' || next == '[')) return true;
  if (!IsDigit(next)) return false;
  return IsWaterAt(text, CountLength(text, position + 1));
}

}  // namespace

std::string WithHydrateMarksAsStars(std::string_view formula) {
  std::string text(formula);
  bool letterBefore = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == MiddleDot || (c == '.' && IsHydrateDot(text, i, letterBefore))) {
      text[i] = '*';
      // The count after the mark keeps its own '.' ("CaSO4.0.5H2O").
      i = CountLength(text, i + 1) - 1;
    }
    letterBefore |= IsLetter(c) || c == ')' || c == ']';
  }
  return text;
}
