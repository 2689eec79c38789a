#pragma once
// The units of the conversion window in seven groups (temperature, pressure, energy, power, length,
// force, mass), and the conversion of a typed value into every other unit of its group.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class UnitGroup { Temperature, Pressure, Energy, Power, Length, Force, Mass };

// Group by group, in the order of UnitGroup; within a group in the order the conversion writes
// them, its first unit the one the others are converted through.
enum class Unit {
  Kelvin,
  Celsius,
  Fahrenheit,

  Pascal,
  PoundalPerSquareFoot,
  PoundForcePerSquareFoot,
  MillimetreOfMercury,
  InchOfWater,
  FootOfWater,
  InchOfMercury,
  PoundForcePerSquareInch,
  Bar,
  StandardAtmosphere,
  TonForcePerSquareFoot,
  TonForcePerSquareInch,

  Joule,
  Erg,
  HorsepowerHour,
  Thermie,
  Therm,
  Calorie,
  Btu,
  KilowattHour,

  Watt,
  Horsepower,
  MetricHorsepower,

  Metre,
  Inch,
  Foot,
  Yard,
  Mile,

  Newton,
  Dyne,
  Poundal,
  OunceForce,
  PoundForce,
  KilogramForce,
  TonForce,

  Kilogram,
  Grain,
  TroyOunce,
  Pound,
};
inline constexpr std::size_t UnitCount = static_cast<std::size_t>(Unit::Pound) + 1;

struct UnitFactor {
  Unit unit;
  // Value in the group's first unit = value in this unit x factor. Temperatures convert by their
  // scales' formulas instead.
  double factor;
};

// The units of the group, in the order of Unit.
std::span<const UnitFactor> UnitsOf(UnitGroup group);
UnitGroup GroupOf(Unit unit);
double FactorOf(Unit unit);

struct ConvertedUnit {
  Unit unit;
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
  std::vector<ConvertedUnit> units;  // every other unit of the group, in the order of Unit; empty on a fault
};

// The typed text of the source unit read as a whole number of double precision (blanks removed),
// shown in every other unit of its group with "%G" (six significant digits).
UnitConversion ConvertUnitText(Unit source, std::string text);

// The temperature of 0 K on the scale of a temperature unit as a message names it, "0 K", or the
// Celsius or Fahrenheit value with its degree sign (Windows-1252).
std::string AbsoluteZeroText(Unit temperature);
