#include "calculators/balancing_window.h"

#include <array>

#include "resources/balancing_ids.h"
#include "runtime/dialog_item_text.h"
#include "runtime/dialog_openers.h"
#include "runtime/list_editor_window.h"
#include "engine/textutil.h"
#include "engine/formtext.h"
#include "runtime/generated_setup.h"
#include "engine/reaction.h"
#include "engine/reaction/typed_balance.h"
#include "platform/win/wait_cursor.h"
#include "engine/records/table_editor.h"

namespace {

// Characters of the equation field that a calculation reads and that an add stores.
constexpr std::size_t CalculatedEquationLimit = 253;
constexpr std::size_t StoredEquationLimit = 251;

constexpr std::array<const char*, 6> Examples = {
    "FeS2+O2>Fe3O4+SO2",   "2gC3H8+O2>CO2+H2O",         "C3H8+2mO2>CO2+H2O",
    "5gC3H8+3gO2>CO2+H2O", "2gH,C3H8+0.5mO,O2>CO2+H2O", "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2",
};

const ListEditorLayout EquationList{[]() -> const TableEditorConfig& { return BalancingListEditor; },
                                    EquationListId,
                                    {BalanceAddBeforeId, BalanceAddAfterId, ReplaceEquationId, DeleteEquationId},
                                    {EquationFieldId, StoredEquationLimit},
                                    nullptr,
                                    nullptr,
                                    false};

}  // namespace

void Cwm_BalansereBaseDlg::ApplyTemplateSetup() {
  ApplyGeneratedSetup(
      *this, BalansereSetup,
      {m_balancedEquation, m_equationField, m_unbalancedLabel, m_balancedLabel, m_tableHeadings, m_examplesLabel,
       m_amountsTable, m_equationListLabel, m_addGroup, m_invisibleLabel, m_editListGroup});
}

BEGIN_MESSAGE_MAP(Cwm_BalansereDlg, Cwm_BalansereBaseDlg)
ON_BN_CLICKED(CalculateBalanceId, CalculateBalance)
ON_COMMAND_RANGE(FirstExampleId, LastExampleId, ShowExample)
ON_CONTROL(LBN_SELCHANGE, EquationListId, CopySelectedEquation)
ON_CONTROL(LBN_DBLCLK, EquationListId, CalculateBalance)
ON_CONTROL(EN_CHANGE, EquationFieldId, EquationChanged)
ON_LIST_EDITOR_BUTTONS(EquationList, EditEquationList)
END_MESSAGE_MAP()

BOOL Cwm_BalansereDlg::OnUserInit(int) {
  ListEditorWindow(*this, EquationList).LoadList();
  return TRUE;
}

void Cwm_BalansereDlg::CalculateBalance() {
  WaitCursor wait;
  SetDlgItemText(AmountsTableId, "");
  std::string equation = WithoutBlanksOrControls(DialogItemText(*this, EquationFieldId, CalculatedEquationLimit));
  ErrorText.clear();
  TypedBalance balance = BalanceTypedEquation(std::move(equation), ReactionSums::None);
  if (balance.code == EquationBalanced) {
    SetDlgItemText(BalancedEquationId, balance.equation.c_str());
    SetDlgItemText(AmountsTableId, WithCrLfLineEnds(std::move(balance.table)).c_str());
  } else {
    SetDlgItemText(BalancedEquationId, ErrorText.c_str());
  }
  // The error line that is left standing after a calculation.
  FormatErrorText(UnspecifiedError, "");
}

// The balanced equation and its amounts belong to the equation they came from.
void Cwm_BalansereDlg::EquationChanged() {
  SetDlgItemText(BalancedEquationId, "");
  SetDlgItemText(AmountsTableId, "");
}

void Cwm_BalansereDlg::ShowExample(UINT id) { SetDlgItemText(EquationFieldId, Examples[id - FirstExampleId]); }

void Cwm_BalansereDlg::CopySelectedEquation() { ListEditorWindow(*this, EquationList).CopySelectedEntryToKeyField(); }

void Cwm_BalansereDlg::EditEquationList(UINT id) {
  ListEditorWindow(*this, EquationList).OnButton(static_cast<int>(id));
}

int OpenBalanceDialog(CWnd* parent) { return OpenModalDialog<Cwm_BalansereDlg>(BalansereTemplateName, parent); }
