#pragma once
// A number typed into a field: the whole text read by ParseNumberText.
#include <optional>
#include <string>

#include "engine/reaction.h"

// The value of the whole text read as one number within the given limits (blanks dropped); none when
// the text is no number or lies beyond the limits.
std::optional<double> TypedNumber(std::string text, int limits = DoublePrecisionLimits);
// The same for a field that may be left empty: an empty or blank text is 0.
std::optional<double> TypedNumberOrZero(std::string text, int limits = DoublePrecisionLimits);
// The same for a field that takes only a number above 0 (a concentration, an amount, an equilibrium
// constant): none for 0 or below.
std::optional<double> PositiveTypedNumber(std::string text, int limits = DoublePrecisionLimits);

// Why a text that TypedNumber refuses is no number: a well-formed number whose size lies beyond the
// limits, above them ("1e400") or too close to zero ("1e-400"), or no number at all.
enum class TypedNumberFault { NotANumber, TooLarge, TooSmall };
TypedNumberFault TypedNumberFaultOf(std::string text, int limits = DoublePrecisionLimits);

// Absolute zero in degrees Celsius: no temperature lies below it.
inline constexpr double AbsoluteZeroCelsius = -273.15;
// A temperature typed in degrees Celsius: as TypedNumber reads it, and none below absolute zero.
std::optional<double> TypedCelsius(std::string text);
