#pragma once
// The units of the conversion window in seven groups (temperature, pressure, energy, power, force,
// length, mass), each unit known by the id of its field, and the conversion of a typed value into
// every other unit of its group.
#include <optional>
#include <span>
#include <string>
#include <vector>

struct UnitField {
  int id;
  // Value in the group's first unit = value in this unit x factor. Temperatures convert by their
  // scales' formulas instead.
  double factor;
};

// The fields of the group that holds the field, in id order; empty when it is no unit field.
std::span<const UnitField> UnitGroupOf(int fieldId);

bool IsTemperatureField(int fieldId);

struct ConvertedField {
  int id;
  std::string text;
};

// Why a typed value converts to nothing.
enum class ConversionFault {
  NotANumber,
  TooLarge,           // the value, or its value in another unit, lies beyond what a double holds
  TooSmall,           // a value nearer to zero than a double holds ("1e-400")
  BelowAbsoluteZero,  // a temperature below 0 K
};

struct UnitConversion {
  std::optional<ConversionFault> fault;
  std::vector<ConvertedField> fields;  // every other unit of the group, in id order; empty on a fault
};

// The typed text of the source field read as a whole number of double precision (blanks removed),
// shown in every other unit of its group with "%G" (six significant digits).
UnitConversion ConvertUnitText(int sourceId, std::string text);

// The temperature of 0 K on the scale of a temperature field as a message names it, "0 K", or the
// Celsius or Fahrenheit value with its degree sign (Windows-1252).
std::string AbsoluteZeroText(int fieldId);
