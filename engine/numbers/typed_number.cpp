#include "engine/numbers/typed_number.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/numbers/number_text.h"

std::optional<double> TypedNumber(std::string text, int limits) {
  std::string numberText;
  char nextChar = 0;
  std::int8_t intClass = 0;
  int position = 0;
  double value = 0;
  if (ParseNumberText(text, limits, numberText, WholeNumberMode, nextChar, intClass, position, value) != ValidNumber)
    return std::nullopt;
  return value;
}

std::optional<double> TypedNumberOrZero(std::string text, int limits) {
  if (text.find_first_not_of(' ') == std::string::npos) return 0.0;
  return TypedNumber(std::move(text), limits);
}

std::optional<double> PositiveTypedNumber(std::string text, int limits) {
  const std::optional<double> value = TypedNumber(std::move(text), limits);
  if (value && !(*value > 0.0)) return std::nullopt;
  return value;
}

TypedNumberFault TypedNumberFaultOf(std::string text, int limits) {
  std::string numberText;
  char nextChar = 0;
  std::int8_t intClass = 0;
  int position = 0;
  double value = 0;
  const int code = ParseNumberText(text, limits, numberText, WholeNumberMode, nextChar, intClass, position, value);
  if (code != NumberBeyondLimits && code != NumberUnderflow) return TypedNumberFault::NotANumber;
  // The parser refuses both ends of the range with the same codes; the number's size tells them apart.
  return std::fabs(ReadLeadingReal(numberText)) >= 1 ? TypedNumberFault::TooLarge : TypedNumberFault::TooSmall;
}

std::optional<double> TypedCelsius(std::string text) {
  const std::optional<double> value = TypedNumber(std::move(text));
  if (value && *value < AbsoluteZeroCelsius) return std::nullopt;
  return value;
}
