#pragma once
// The record of a chemicals database file: which line holds what, how long a line may be, which
// lines are numbers, and the search keys that name them. Line 1 is the record's backslash line; a
// record written by this system has lines 2 to 199 and an empty line 200.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/formcalc.h"

inline constexpr int ChemDbSlotCount = 201;  // slots 0 to 200: slot n holds record line n
inline constexpr std::size_t ChemDbSlotLimit = 51;
inline constexpr std::size_t ChemDbFieldLimit = 48;  // the longest field a line 2 to 198 holds
inline constexpr int ChemDbFirstFieldLine = 2;
inline constexpr int ChemDbLastFieldLine = 198;
inline constexpr int ChemDbSafetyLine = 199;
inline constexpr int ChemDbLastRecordLine = 200;
inline constexpr std::size_t SafetyTextLimit = 3997;  // line 199 on disk

// A line longer than a field holds (the safety text, a line no store wrote) is searched as empty.
inline std::string_view SeenLine(std::string_view line) {
  return line.size() > ChemDbFieldLimit ? std::string_view{} : line;
}

inline constexpr int FreeSearchLine = 2;
inline constexpr int NameLine = 3;
inline constexpr int AlternativeNameLine = 4;
inline constexpr int CasNumberLine = 5;
inline constexpr int ChemDbEnglishNameLine = 7;
inline constexpr int ChemDbFormulaLine = 8;
inline constexpr int FourthNameLine = 9;
inline constexpr int FormulaMassLine = 10;
inline constexpr int EmpiricalFormulaLine = 11;  // computed from line 8 on store
inline constexpr int ColourLine = 14;
inline constexpr int AppearanceLine = 22;
inline constexpr int OdourLine = 27;
// Three absorption bands of the infrared spectrum, as wavenumbers.
inline constexpr int InfraredBand1Line = 35;
inline constexpr int InfraredBand2Line = 36;
inline constexpr int InfraredBand3Line = 37;
inline constexpr int QualitativeFormulaLine = 39;  // computed from line 8 on store
// A value's line follows the line of the word before its number, such as "dek." (decomposes).
inline constexpr int DensityPrefixLine = 40;
inline constexpr int DensityLine = 41;
inline constexpr int AirDensityPrefixLine = 44;
inline constexpr int AirDensityLine = 45;
inline constexpr int MeltingPointPrefixLine = 53;
inline constexpr int MeltingPointLine = 54;
inline constexpr int BoilingPointPrefixLine = 72;
inline constexpr int BoilingPointLine = 73;
inline constexpr int VapourPressureTemperatureLine = 84;
inline constexpr int VapourPressurePrefixLine = 85;
inline constexpr int VapourPressureLine = 86;
inline constexpr int FlashPointPrefixLine = 87;
inline constexpr int FlashPointLine = 88;
inline constexpr int ReferencesLine = 157;
inline constexpr int SheetNumberLine = 159;
inline constexpr int RevisedLine = 160;
inline constexpr int EnvironmentHazardLine = 169;
inline constexpr int HealthHazardLine = 170;
inline constexpr int FireHazardLine = 171;
inline constexpr int ProducerLine = 175;
inline constexpr int SolubilityTemperatureLine = 180;
inline constexpr int LabelLine = 181;
inline constexpr int ToxicityMethodLine = 182;
inline constexpr int ToxicityLine = 183;
inline constexpr int SolubilityLine = 184;
inline constexpr int SolventsLine = 185;
inline constexpr int AdmNormUnitLine = 187;
inline constexpr int AdmNormLine = 188;
inline constexpr int FlammabilityLimitsLine = 189;
inline constexpr int PermittivityTemperatureLine = 190;
inline constexpr int PermittivityLine = 191;
inline constexpr int PackagingLine = 193;
inline constexpr int OtherLine = 194;
inline constexpr int TlvLine = 195;
inline constexpr int TlvUnitLine = 196;

// The name lines, stored and searched in upper case.
inline constexpr std::array NameLines = {NameLine, AlternativeNameLine, ChemDbEnglishNameLine, FourthNameLine};
// The lines matched as numbers within the tolerance.
inline constexpr std::array NumericLines = {
    FormulaMassLine, InfraredBand1Line, InfraredBand2Line, InfraredBand3Line, DensityLine, AirDensityLine,
    MeltingPointLine, BoilingPointLine, VapourPressureLine, FlashPointLine, PermittivityLine};
// The lines a store computes from the formula line (the mass only with AutoFormulaMass 1).
inline constexpr std::array ComputedFormulaLines = {FormulaMassLine, EmpiricalFormulaLine, QualitativeFormulaLine};
// The hazard class codes, in the order the data sheet shows their symbols.
inline constexpr std::array HazardCodeLines = {HealthHazardLine, FireHazardLine, EnvironmentHazardLine};
// The lines the database window's record fields show and edit, in the order of its fields.
inline constexpr std::array RecordFieldLines = {
    NameLine, AlternativeNameLine, ChemDbEnglishNameLine, ChemDbFormulaLine, CasNumberLine, LabelLine,
    FormulaMassLine, MeltingPointPrefixLine, MeltingPointLine, BoilingPointPrefixLine, BoilingPointLine,
    DensityPrefixLine, DensityLine, AirDensityPrefixLine, AirDensityLine, VapourPressurePrefixLine,
    VapourPressureLine, FlashPointPrefixLine, FlashPointLine, FlammabilityLimitsLine, PermittivityLine,
    PermittivityTemperatureLine, SolubilityLine, SolubilityTemperatureLine, SolventsLine, ColourLine, AppearanceLine,
    OdourLine, ToxicityLine, ToxicityMethodLine, AdmNormLine, AdmNormUnitLine, TlvLine, TlvUnitLine, PackagingLine,
    ProducerLine, SheetNumberLine, RevisedLine, ReferencesLine, OtherLine};

// The search keys that name record lines (besides "?" and the line numbers 1 to 199). A group key
// names several lines; "sf" and "qu" compare whole lines.
struct RecordKey {
  std::string_view key;
  std::array<int, 4> lines;
  int lineCount;
  bool wholeLine = false;
};
inline constexpr std::array<RecordKey, 13> RecordKeys = {{
    {"in", {FreeSearchLine}, 1},
    {"na", {ChemDbEnglishNameLine, FourthNameLine, NameLine, AlternativeNameLine}, 4},
    {"cas", {CasNumberLine}, 1},
    {"mf", {ChemDbFormulaLine}, 1},
    {"fm", {FormulaMassLine}, 1},
    {"sf", {EmpiricalFormulaLine}, 1, true},
    {"co", {ColourLine}, 1},
    {"ir", {InfraredBand1Line, InfraredBand2Line, InfraredBand3Line}, 3},
    {"qu", {QualitativeFormulaLine}, 1, true},
    {"de", {DensityLine}, 1},
    {"mp", {MeltingPointLine}, 1},
    {"bp", {BoilingPointLine}, 1},
    {"ip", {FlashPointLine}, 1},
}};
inline constexpr std::string_view NameKey = "na";
inline constexpr std::string_view CasNumberKey = "cas";
inline constexpr std::string_view LabelKey = "181";

// The record of the current compound: slot n holds record line n without its line end (at most
// 51 characters); line 199 lives in SafetyDataText. The window uses slots 0 to 5 and 100 to 105 as
// scratch while it builds a search. counts is the formula parser's scratch for the engine.
struct ChemDbRecordBuffer {
  std::array<std::string, ChemDbSlotCount> slots;
  FormulaCounts counts{};
  IsotopeUsedFlags isotopeFlags{};

  void Clear() {
    for (auto& slot : slots) slot.clear();
  }
};
