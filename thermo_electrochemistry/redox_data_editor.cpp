#include "thermo_electrochemistry/redox_data_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reaction.h"
#include "engine/records/number_fields.h"
#include "engine/records/table_editor.h"
#include "engine/settings/settings.h"
#include "resources/redox_data_editor_ids.h"
#include "runtime/dialog_openers.h"
#include "runtime/generated_setup.h"
#include "runtime/record_editor_window.h"

namespace {

// The fields by the table's field indexes: 0 the half reaction (the key), 1 the English and 2 the
// Norwegian comment, 3 the potential and 4 the temperature.
constexpr std::size_t HalfReactionField = 0;
constexpr std::size_t FirstNumberField = 3;
constexpr std::size_t TemperatureField = 4;
constexpr std::size_t EquationReadLimit = 219;
constexpr std::size_t CommentReadLimit = 251;
constexpr std::size_t NumberReadLimit = 37;

// A half reaction of blanks alone, after the leading backslash the table turns into a blank, would
// be an empty line in both lists of the electrochemistry window.
bool IsBlankHalfReaction(const std::string& halfReaction) {
  const std::size_t start = halfReaction.starts_with('\\') ? 1 : 0;
  return std::all_of(halfReaction.begin() + static_cast<std::ptrdiff_t>(start), halfReaction.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// The half reaction must be written; the potential and the temperature, without their blanks, are
// numbers or empty, the temperature not below absolute zero. Both refusals can come, in that order.
// The half reaction itself is balanced only when the electrochemistry window uses it.
std::vector<std::string> CheckRedoxFields(std::vector<std::string>& fields) {
  std::vector<std::string> refusals;
  if (IsBlankHalfReaction(fields[HalfReactionField]))
    refusals.push_back(LanguageCode == EnglishLanguage
                           ? "MISSING EQUATION\n\nWrite the half reaction\nbefore it is stored!"
                           : "MANGLENDE LIGNING\n\nSkriv halvcellereaksjonen\nf\xF8r den lagres!");
  if (!NumberFieldsRead(fields, FirstNumberField, TemperatureField))
    refusals.push_back(EditorMessageText(RedoxDataEditor, EditorMessage::IllegalNumber));
  return refusals;
}

const TableEditorConfig& RedoxTable() { return RedoxDataEditor; }

const RecordEditorLayout RedoxDataLayout{
    RedoxTable,
    {{HalfReactionFieldId, EquationReadLimit},
     {EnglishCommentId, CommentReadLimit},
     {NorwegianCommentId, CommentReadLimit},
     {StandardPotentialId, NumberReadLimit},
     {RedoxTemperatureFieldId, NumberReadLimit}},
    HalfReactionField,
    RedoxDataBeforeId,
    RedoxDataAfterId,
    RedoxDataReplaceId,
    RedoxDataDeleteId,
    RedoxDataEraseId,
    RedoxDataListId,
    CheckRedoxFields,
};

}  // namespace

void Cwm_REDOXDATBaseDlg::ApplyTemplateSetup() {
  ApplyGeneratedSetup(*this, RedoxdatSetup,
                      {m_halfReactionLabel,
                       m_halfReaction,
                       m_englishCommentLabel,
                       m_englishComment,
                       m_norwegianCommentLabel,
                       m_norwegianComment,
                       m_potentialE,
                       m_potentialO,
                       m_potentialUnit,
                       m_potential,
                       m_temperatureLabel,
                       m_temperatureC,
                       m_temperatureO,
                       m_temperature,
                       m_eraseFields,
                       m_halfReactions,
                       m_editListGroup,
                       m_addGroup,
                       m_before,
                       m_after,
                       m_replace,
                       m_delete});
}

BOOL Cwm_REDOXDATDlg::OnUserInit(int) {
  RecordEditorWindow editor(*this, m_halfReactions, RedoxDataLayout);
  editor.LoadList();
  editor.LimitFieldsToStoredWidths();
  return TRUE;
}

BOOL Cwm_REDOXDATDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (RecordEditorWindow(*this, m_halfReactions, RedoxDataLayout).OnCommand(LOWORD(wParam), HIWORD(wParam)))
    return TRUE;
  return Cwm_REDOXDATBaseDlg::OnCommand(wParam, lParam);
}

int OpenElectrochemicalDataDialog(CWnd* parent) {
  return OpenModalDialog<Cwm_REDOXDATDlg>(RedoxdatTemplateName, parent);
}
