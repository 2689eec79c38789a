#include "solution_chemistry/acid_base_constants_editor.h"

#include "platform/controls/heading_spacing.h"
#include <utility>

#include "engine/numbers/typed_number.h"
#include "engine/settings/settings.h"
#include "resources/acid_base_constants_editor_ids.h"
#include "runtime/dialog_item_text.h"
#include "runtime/dialog_openers.h"
#include "runtime/generated_setup.h"
#include "runtime/record_editor_window.h"
#include "solution_chemistry/model/acid_base_solver.h"
#include "solution_chemistry/model/dissociation_check.h"
#include "solution_chemistry/dissociation_messages.h"
#include "solution_chemistry/model/dissociation_tables.h"

namespace {

constexpr std::size_t KeyReadLimit = 252;
constexpr std::size_t NameReadLimit = 251;
constexpr std::size_t ConstantReadLimit = 252;

const TableEditorConfig& Table() { return AcidBaseTable; }

// Line 5 has no field of its own: the hidden field that would show it stands in its place.
const RecordEditorLayout AcidBaseDataLayout{
    Table,
    {
        {SyrekonstFormulaId, KeyReadLimit},
        {SyrekonstEnglishNameId, NameReadLimit},
        {SyrekonstNorwegianNameId, NameReadLimit},
        {SyrekonstHiddenLineFiveId, DissociationLineWidth},
        {SyrekonstIonId, DissociationLineWidth},
        {SyrekonstConjugateId, DissociationLineWidth},
        {SyrekonstKId, DissociationLineWidth},
        {SyrekonstTemperatureId, DissociationLineWidth},
    },
    KeyField,
    SyrekonstBeforeId,
    SyrekonstAfterId,
    SyrekonstReplaceId,
    SyrekonstDeleteId,
    SyrekonstEraseFieldsId,
    SyrekonstListId,
    nullptr,
};

// A K the table can hold: a number above 0 that the K field reads back.
bool IsStorableConstant(const std::string& constant) { return PositiveTypedNumber(constant).has_value(); }

// The K of a typed pK; empty when the pK is no number or gives a K the field cannot hold (0 or
// beyond every number, as pK 400 or -400 would).
std::string ConstantOfPK(const std::string& pK) {
  if (!TypedNumber(pK)) return {};
  std::string constant = ConstantFromPKText(pK);
  return IsStorableConstant(constant) ? constant : std::string();
}

}  // namespace

void Cwm_SYREKONSTBaseDlg::ApplyTemplateSetup() {
  ApplyGeneratedSetup(*this, SyrekonstSetup,
                      {m_labels, m_editListGroup, m_equationGroup, m_equationStatics, m_temperatureStatics,
                       m_constantStatics, m_addGroup});
}

void Cwm_SYREKONSTBaseDlg::ArrangeTexts() {
  SpaceHeadingOverFields(m_hWnd, SyrekonstColumnHeadsId, {SyrekonstFormulaId, SyrekonstIonId});
}

BEGIN_MESSAGE_MAP(Cwm_SYREKONSTDlg, Cwm_SYREKONSTBaseDlg)
ON_BN_CLICKED(SyrekonstConvertId, ConvertKAndPK)
ON_CONTROL(EN_SETFOCUS, SyrekonstKId, EnterK)
ON_CONTROL(EN_SETFOCUS, SyrekonstPKId, EnterPK)
END_MESSAGE_MAP()

BOOL Cwm_SYREKONSTDlg::OnUserInit(int) {
  // What is stored is what was checked: a field takes no more than its line holds.
  for (int id : {SyrekonstFormulaId, SyrekonstIonId, SyrekonstConjugateId, SyrekonstKId, SyrekonstTemperatureId})
    SendDlgItemMessage(id, EM_LIMITTEXT, DissociationLineWidth);
  RecordEditorWindow(*this, *static_cast<CListBox*>(GetDlgItem(SyrekonstListId)), AcidBaseDataLayout).LoadList();
  return TRUE;
}

// K wins when both are filled; pK fills K only when K is empty.
void Cwm_SYREKONSTDlg::ConvertKAndPK() {
  const std::string constant = SlotText(DialogItemText(*this, SyrekonstKId, ConstantReadLimit));
  if (!constant.empty()) {
    if (IsStorableConstant(constant)) {
      SetDlgItemText(SyrekonstPKId, PKText(constant).c_str());
    } else if (TypedNumber(constant)) {
      ShowDissociationMessage(*this, DissociationText::IllegalNumber);
      SetDlgItemText(SyrekonstPKId, "");
      SetDlgItemText(SyrekonstKId, "");
    } else {
      // No number at all: the K stays as typed, to be mended.
      ShowDissociationMessage(*this, DissociationText::IllegalNumber);
    }
    return;
  }
  const std::string pK = SlotText(DialogItemText(*this, SyrekonstPKId, ConstantReadLimit));
  if (pK.empty()) return;
  const std::string fromPK = ConstantOfPK(pK);
  if (fromPK.empty())
    ShowDissociationMessage(*this, DissociationText::IllegalNumber);
  else
    SetDlgItemText(SyrekonstKId, fromPK.c_str());
}

void Cwm_SYREKONSTDlg::EnterK() { SetDlgItemText(SyrekonstPKId, ""); }

void Cwm_SYREKONSTDlg::EnterPK() { SetDlgItemText(SyrekonstKId, ""); }

// H3O+ or OH- typed as the conjugate is moved to its own field; the formula must fit the table, the
// dissociation in water must balance as typed, and K (or the K its pK gives) must be a number above
// 0; each fault shows its message, and any of them keeps the record out of the table.
bool Cwm_SYREKONSTDlg::FieldsPass() {
  const std::string key = DialogItemText(*this, SyrekonstFormulaId, KeyReadLimit);
  if (key.size() > DissociationLineWidth) {
    ShowDissociationMessage(*this, DissociationText::FormulaTooLong);
    return false;
  }
  if (IsWaterIon(DialogItemText(*this, SyrekonstConjugateId, SlotReadLimit))) {
    const std::string ion = DialogItemText(*this, SyrekonstIonId, KeyReadLimit);
    SetDlgItemText(SyrekonstIonId, DialogItemText(*this, SyrekonstConjugateId, SlotReadLimit).c_str());
    SetDlgItemText(SyrekonstConjugateId, ion.c_str());
  }
  const DissociationRows rows{WithWater(SlotText(key)), SlotText(DialogItemText(*this, SyrekonstIonId, SlotReadLimit)),
                              SlotText(DialogItemText(*this, SyrekonstConjugateId, SlotReadLimit)), ""};
  bool pass = true;
  if (const std::optional<DissociationText> refusal = DissociationRefusal(rows)) {
    ShowDissociationMessage(*this, *refusal);
    pass = false;
  }
  std::string constant = SlotText(DialogItemText(*this, SyrekonstKId, SlotReadLimit));
  const std::string temperature = SlotText(DialogItemText(*this, SyrekonstTemperatureId, SlotReadLimit));
  const std::string pK = SlotText(DialogItemText(*this, SyrekonstPKId, SlotReadLimit));
  bool numbersRead = temperature.empty() || TypedCelsius(temperature);
  for (const std::string* text : {&std::as_const(constant), &pK})
    numbersRead = numbersRead && (text->empty() || TypedNumber(*text));
  if (numbersRead && constant.empty() && !pK.empty()) {
    constant = ConstantOfPK(pK);
    numbersRead = !constant.empty();
  }
  // A K that is 0 or less would be stored without meaning.
  if (!numbersRead || (!constant.empty() && !IsStorableConstant(constant))) {
    ShowDissociationMessage(*this, DissociationText::IllegalNumber);
    pass = false;
  }
  if (!pass) return false;
  SetDlgItemText(SyrekonstKId, constant.c_str());
  SetDlgItemText(SyrekonstTemperatureId, temperature.c_str());
  SetDlgItemText(SyrekonstPKId, PKText(constant).c_str());
  return true;
}

// The command given decides the operation: the button clicked, whatever holds the focus.
BOOL Cwm_SYREKONSTDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int notification = HIWORD(wParam);
  const bool add = id == SyrekonstBeforeId || id == SyrekonstAfterId || id == SyrekonstReplaceId;
  if (add && notification == BN_CLICKED && !FieldsPass()) return TRUE;
  // A record shown, or the fields erased, leaves no pK of the record shown before.
  if ((id == SyrekonstEraseFieldsId && notification == BN_CLICKED) ||
      (id == SyrekonstListId && notification == LBN_DBLCLK))
    SetDlgItemText(SyrekonstPKId, "");
  RecordEditorWindow editor(*this, *static_cast<CListBox*>(GetDlgItem(SyrekonstListId)), AcidBaseDataLayout);
  if (editor.OnCommand(id, notification)) {
    if (id == SyrekonstListId) ConvertKAndPK();
    return TRUE;
  }
  return Cwm_SYREKONSTBaseDlg::OnCommand(wParam, lParam);
}

int OpenAcidBaseDataDialog(CWnd* parent) { return OpenModalDialog<Cwm_SYREKONSTDlg>(SyrekonstTemplateName, parent); }
