#include "calculators/model/unit_conversion.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers/number_text.h"
#include "engine/numbers/typed_number.h"

namespace {

constexpr double AbsoluteZeroRounding = 1e-9;  // K

// Every factor is built from the exact definitions of its units (NIST SP 811, 2008 edition,
// appendix B, and the SI Brochure); calculators/README.md lists them.
constexpr double Inch = 0.0254;                         // m
constexpr double Foot = 0.3048;                         // m
constexpr double Pound = 0.45359237;                    // kg, avoirdupois
constexpr double StandardGravity = 9.80665;             // m/s2
constexpr double PoundForce = Pound * StandardGravity;  // N
constexpr double LongTonForce = 2240 * PoundForce;      // N
constexpr double ConventionalMercury = 13595.1;         // kg/m3, of the conventional mercury column
constexpr double ConventionalWater = 1000;              // kg/m3, of the conventional water column
constexpr double Horsepower = 550 * Foot * PoundForce;  // W, 550 ft lbf/s
constexpr double Calorie = 4.1868;                      // J, international table
constexpr double BritishThermalUnit = 1055.05585262;    // J, international table
constexpr double Grain = Pound / 7000;                  // kg

constexpr UnitFactor TemperatureUnits[] = {
    {Unit::Kelvin, 1},
    {Unit::Celsius, 1},
    {Unit::Fahrenheit, 1},
};

constexpr UnitFactor PressureUnits[] = {
    {Unit::Pascal, 1},
    {Unit::PoundalPerSquareFoot, Pound* Foot / (Foot * Foot)},
    {Unit::PoundForcePerSquareFoot, PoundForce / (Foot * Foot)},
    {Unit::MillimetreOfMercury, ConventionalMercury* StandardGravity * 0.001},
    {Unit::InchOfWater, ConventionalWater* StandardGravity* Inch},
    {Unit::FootOfWater, ConventionalWater* StandardGravity* Foot},
    {Unit::InchOfMercury, ConventionalMercury* StandardGravity* Inch},
    {Unit::PoundForcePerSquareInch, PoundForce / (Inch * Inch)},
    {Unit::Bar, 1e5},
    {Unit::StandardAtmosphere, 101325},
    {Unit::TonForcePerSquareFoot, LongTonForce / (Foot * Foot)},
    {Unit::TonForcePerSquareInch, LongTonForce / (Inch * Inch)},
};

constexpr UnitFactor EnergyUnits[] = {
    {Unit::Joule, 1},
    {Unit::Erg, 1e-7},
    {Unit::HorsepowerHour, Horsepower * 3600},
    {Unit::Thermie, 1e6 * Calorie},
    {Unit::Therm, 1.05506e8},  // the therm of the EC directive 80/181/EEC, close to 10^5 Btu
    {Unit::Calorie, Calorie},
    {Unit::Btu, BritishThermalUnit},
    {Unit::KilowattHour, 3.6e6},
};

constexpr UnitFactor PowerUnits[] = {
    {Unit::Watt, 1}, {Unit::Horsepower, Horsepower}, {Unit::MetricHorsepower, 75 * StandardGravity},  // 75 kgf m/s
};

constexpr UnitFactor LengthUnits[] = {
    {Unit::Metre, 1}, {Unit::Inch, Inch}, {Unit::Foot, Foot}, {Unit::Yard, 3 * Foot}, {Unit::Mile, 5280 * Foot},
};

constexpr UnitFactor ForceUnits[] = {
    {Unit::Newton, 1},
    {Unit::Dyne, 1e-5},
    {Unit::Poundal, Pound* Foot},
    {Unit::OunceForce, PoundForce / 16},
    {Unit::PoundForce, PoundForce},
    {Unit::KilogramForce, StandardGravity},
    {Unit::TonForce, LongTonForce},
};

constexpr UnitFactor MassUnits[] = {
    {Unit::Kilogram, 1},
    {Unit::Grain, Grain},
    {Unit::TroyOunce, 480 * Grain},
    {Unit::Pound, Pound},
};

// In the order of UnitGroup.
constexpr std::span<const UnitFactor> UnitGroups[] = {
    TemperatureUnits, PressureUnits, EnergyUnits, PowerUnits, LengthUnits, ForceUnits, MassUnits,
};

// Every unit has one row, group after group in the order of Unit, which GroupOf and FactorOf rely on.
constexpr bool RowsFollowUnitOrder() {
  std::size_t next = 0;
  for (std::span<const UnitFactor> group : UnitGroups) {
    for (const UnitFactor& row : group) {
      if (static_cast<std::size_t>(row.unit) != next++) return false;
    }
  }
  return next == UnitCount;
}
static_assert(RowsFollowUnitOrder());

constexpr double CelsiusZero = 273.15;
constexpr double FahrenheitZero = 32;

// Celsius, Kelvin and Fahrenheit of a temperature on the scale of the source unit.
struct Temperature {
  double kelvin;
  double celsius;
  double fahrenheit;
};

Temperature TemperatureFrom(Unit source, double value) {
  switch (source) {
    case Unit::Kelvin: return {value, value - CelsiusZero, (value - CelsiusZero) * 9 * 0.2 + FahrenheitZero};
    case Unit::Celsius: return {value + CelsiusZero, value, value * 9 * 0.2 + FahrenheitZero};
    default: {
      const double celsius = (value - FahrenheitZero) * 0.5555555555555555;
      return {celsius + CelsiusZero, celsius, value};
    }
  }
}

double ValueIn(Unit unit, const Temperature& temperature) {
  switch (unit) {
    case Unit::Kelvin: return temperature.kelvin;
    case Unit::Celsius: return temperature.celsius;
    default: return temperature.fahrenheit;
  }
}

}  // namespace

std::span<const UnitFactor> UnitsOf(UnitGroup group) { return UnitGroups[static_cast<std::size_t>(group)]; }

UnitGroup GroupOf(Unit unit) {
  std::size_t group = 0;
  while (UnitGroups[group].back().unit < unit) ++group;
  return static_cast<UnitGroup>(group);
}

double FactorOf(Unit unit) { return std::ranges::find(UnitsOf(GroupOf(unit)), unit, &UnitFactor::unit)->factor; }

UnitConversion ConvertUnitText(Unit source, std::string text) {
  const std::optional<double> typed = TypedNumber(text);
  if (!typed) {
    switch (TypedNumberFaultOf(std::move(text))) {
      case TypedNumberFault::TooLarge: return {ConversionFault::TooLarge, {}};
      case TypedNumberFault::TooSmall: return {ConversionFault::TooSmall, {}};
      case TypedNumberFault::NotANumber: return {ConversionFault::NotANumber, {}};
    }
  }
  const double value = *typed;

  const bool temperatureSource = GroupOf(source) == UnitGroup::Temperature;
  const Temperature temperature = TemperatureFrom(source, value);
  // No temperature lies below absolute zero; -459.67 F reaches it only to within rounding.
  if (temperatureSource && temperature.kelvin < -AbsoluteZeroRounding) return {ConversionFault::BelowAbsoluteZero, {}};
  const double firstUnitValue = value * FactorOf(source);
  UnitConversion conversion;
  for (const UnitFactor& row : UnitsOf(GroupOf(source))) {
    if (row.unit == source) continue;
    const double result = temperatureSource ? ValueIn(row.unit, temperature) : firstUnitValue / row.factor;
    if (!std::isfinite(result)) return {ConversionFault::TooLarge, {}};
    conversion.units.push_back({row.unit, FormatNumberG(result)});
  }
  return conversion;
}

std::string AbsoluteZeroText(Unit temperature) {
  switch (temperature) {
    case Unit::Kelvin: return "0 K";
    case Unit::Celsius: return "-273.15 \260C";
    default: return "-459.67 \260F";
  }
}
