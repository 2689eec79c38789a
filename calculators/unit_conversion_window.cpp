#include "calculators/unit_conversion_window.h"

#include <algorithm>
#include <span>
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
#include "calculators/unit_conversion.h"

int ConversionSourceField = 0;

namespace {

// Characters of a unit field that a conversion reads.
constexpr std::size_t UnitFieldReadLimit = 35;

std::string NumberErrorText(ConversionFault fault, int sourceId) {
  const bool norwegian = LanguageCode == NorwegianLanguage;
  std::string text = norwegian ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n";
  switch (fault) {
    case ConversionFault::NotANumber: break;
    case ConversionFault::TooLarge: text += NumberSizeText(TypedNumberFault::TooLarge); break;
    case ConversionFault::TooSmall: text += NumberSizeText(TypedNumberFault::TooSmall); break;
    case ConversionFault::BelowAbsoluteZero:
      text += (norwegian ? "Temperaturen ligger under det absolutte nullpunkt, "
                         : "The temperature lies below absolute zero, ") +
              AbsoluteZeroText(sourceId) + ".";
      break;
  }
  return text;
}

}  // namespace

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
  // A typed value stays the one to convert wherever the focus goes until Enter converts it;
  // otherwise the field taking the focus is the one Enter converts.
  if (notification == EN_CHANGE && !UnitGroupOf(id).empty()) {
    if (!showingResults_) {
      ConversionSourceField = id;
      typedValueWaits_ = true;
      EmptyConvertedFields(id);
    }
    return TRUE;
  }
  if (notification == EN_SETFOCUS && !UnitGroupOf(id).empty()) {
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
  const int source = ConversionSourceField;
  if (UnitGroupOf(source).empty()) return;
  const std::string text = DialogItemText(*this, source, UnitFieldReadLimit);
  if (text.empty() && !IsTemperatureField(source)) return;
  const UnitConversion conversion = ConvertUnitText(source, text);
  if (conversion.fault) {
    ::MessageBox(m_hWnd, NumberErrorText(*conversion.fault, source).c_str(), MessageCaption, MB_OK);
    return;
  }
  showingResults_ = true;
  convertedFields_.clear();
  for (const ConvertedField& field : conversion.fields) {
    SetDlgItemText(field.id, field.text.c_str());
    convertedFields_.push_back(field.id);
  }
  showingResults_ = false;
}

// A value typed into a field of a group leaves the values converted from the one before without
// their source: they are emptied. Values the user typed stay.
void Cwm_CONVERTDlg::EmptyConvertedFields(int typedId) {
  const std::span<const UnitField> group = UnitGroupOf(typedId);
  showingResults_ = true;
  std::erase_if(convertedFields_, [&](int id) {
    if (std::ranges::none_of(group, [id](const UnitField& unit) { return unit.id == id; })) return false;
    if (id != typedId) SetDlgItemText(id, "");
    return true;
  });
  showingResults_ = false;
}

int OpenConversionDialog(CWnd* parent) { return OpenModalDialog<Cwm_CONVERTDlg>(ConvertTemplateName, parent); }
