#include "calculators/unit_conversion_window.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/settings/settings.h"
#include "platform/win/control_constants.h"
#include "platform/win/message_box.h"
#include "resources/unit_conversion_ids.h"
#include "runtime/dialog_item_text.h"
#include "runtime/dialog_openers.h"
#include "runtime/generated_setup.h"
#include "runtime/resource_message.h"
#include "calculators/number_size_text.h"

int ConversionSourceField = 0;

namespace {

// Characters of a unit field that a conversion reads.
constexpr std::size_t UnitFieldReadLimit = 35;

// The field of each unit, in the order of Unit.
constexpr int UnitFieldIds[] = {
    KelvinFieldId,
    CelsiusFieldId,
    FahrenheitFieldId,

    PascalFieldId,
    PoundalPerSquareFootFieldId,
    PoundForcePerSquareFootFieldId,
    MillimetreOfMercuryFieldId,
    InchOfWaterFieldId,
    FootOfWaterFieldId,
    InchOfMercuryFieldId,
    PoundForcePerSquareInchFieldId,
    BarFieldId,
    StandardAtmosphereFieldId,
    TonForcePerSquareFootFieldId,
    TonForcePerSquareInchFieldId,

    JouleFieldId,
    ErgFieldId,
    HorsepowerHourFieldId,
    ThermieFieldId,
    ThermFieldId,
    CalorieFieldId,
    BtuFieldId,
    KilowattHourFieldId,

    WattFieldId,
    HorsepowerFieldId,
    MetricHorsepowerFieldId,

    MetreFieldId,
    InchFieldId,
    FootFieldId,
    YardFieldId,
    MileFieldId,

    NewtonFieldId,
    DyneFieldId,
    PoundalFieldId,
    OunceForceFieldId,
    PoundForceFieldId,
    KilogramForceFieldId,
    TonForceFieldId,

    KilogramFieldId,
    GrainFieldId,
    TroyOunceFieldId,
    PoundFieldId,
};
static_assert(std::size(UnitFieldIds) == UnitCount);

std::string NumberErrorText(ConversionFault fault, Unit source) {
  const bool norwegian = LanguageCode == NorwegianLanguage;
  std::string text = norwegian ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n";
  switch (fault) {
    case ConversionFault::NotANumber: break;
    case ConversionFault::TooLarge: text += NumberSizeText(TypedNumberFault::TooLarge); break;
    case ConversionFault::TooSmall: text += NumberSizeText(TypedNumberFault::TooSmall); break;
    case ConversionFault::BelowAbsoluteZero:
      text += (norwegian ? "Temperaturen ligger under det absolutte nullpunkt, "
                         : "The temperature lies below absolute zero, ") +
              AbsoluteZeroText(source) + ".";
      break;
  }
  return text;
}

}  // namespace

std::optional<Unit> UnitOfField(int fieldId) {
  const auto* field = std::ranges::find(UnitFieldIds, fieldId);
  if (field == std::end(UnitFieldIds)) return std::nullopt;
  return static_cast<Unit>(field - std::begin(UnitFieldIds));
}

int FieldOfUnit(Unit unit) { return UnitFieldIds[static_cast<std::size_t>(unit)]; }

void Cwm_CONVERTBaseDlg::ApplyTemplateSetup() {
  ApplyGeneratedSetup(*this, ConvertSetup,
                      {m_temperatureGroup, m_temperatureLabels, m_pressureLabels, m_pressureGroup, m_energyLabels,
                       m_energyGroup, m_powerAndForceLabels, m_powerGroup, m_kilogramForceLabel, m_forceGroup,
                       m_tonForceLabel, m_lengthLabels, m_lengthGroup, m_massLabels, m_massGroup});
}

BOOL Cwm_CONVERTDlg::OnUserInit(int) { return TRUE; }

BOOL Cwm_CONVERTDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT notification = HIWORD(wParam);
  const std::optional<Unit> unit = UnitOfField(id);
  // A typed value stays the one to convert wherever the focus goes until Enter converts it;
  // otherwise the field taking the focus is the one Enter converts.
  if (notification == EN_CHANGE && unit) {
    if (!showingResults_) {
      ConversionSourceField = id;
      typedValueWaits_ = true;
      EmptyConvertedFields(*unit);
    }
    return TRUE;
  }
  if (notification == EN_SETFOCUS && unit) {
    if (!typedValueWaits_) ConversionSourceField = id;
    return TRUE;
  }
  if (notification == BN_CLICKED && id == ConvertUnitsId) {
    ConvertUnits();
    return TRUE;
  }
  return Cwm_CONVERTBaseDlg::OnCommand(wParam, lParam);
}

// An empty temperature field is a number error; an empty field of another group converts nothing.
void Cwm_CONVERTDlg::ConvertUnits() {
  typedValueWaits_ = false;
  const std::optional<Unit> source = UnitOfField(ConversionSourceField);
  if (!source) return;
  const std::string text = DialogItemText(*this, ConversionSourceField, UnitFieldReadLimit);
  if (text.empty() && GroupOf(*source) != UnitGroup::Temperature) return;
  const UnitConversion conversion = ConvertUnitText(*source, text);
  if (conversion.fault) {
    ::MessageBox(m_hWnd, NumberErrorText(*conversion.fault, *source).c_str(), MessageCaption, MB_OK);
    return;
  }
  showingResults_ = true;
  convertedUnits_.clear();
  for (const ConvertedUnit& converted : conversion.units) {
    SetDlgItemText(FieldOfUnit(converted.unit), converted.text.c_str());
    convertedUnits_.push_back(converted.unit);
  }
  showingResults_ = false;
}

// A value typed into a field of a group leaves the values converted from the one before without
// their source: they are emptied. Values the user typed stay.
void Cwm_CONVERTDlg::EmptyConvertedFields(Unit typed) {
  showingResults_ = true;
  std::erase_if(convertedUnits_, [&](Unit unit) {
    if (GroupOf(unit) != GroupOf(typed)) return false;
    if (unit != typed) SetDlgItemText(FieldOfUnit(unit), "");
    return true;
  });
  showingResults_ = false;
}

int OpenConversionDialog(CWnd* parent) { return OpenModalDialog<Cwm_CONVERTDlg>(ConvertTemplateName, parent); }
