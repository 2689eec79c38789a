#include "solution_chemistry/dissociation_key_combo.h"

#include <string>

#include "solution_chemistry/model/dissociation_tables.h"

void RefillKeyCombo(CComboBox& combo, const TableEditorConfig& table) {
  std::string typed;
  combo.GetWindowText(typed);
  combo.ResetContent();
  for (const std::string& key : DissociationKeys(table)) combo.AddString(key.c_str());
  combo.SetWindowText(typed.c_str());
}
