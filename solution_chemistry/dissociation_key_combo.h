#pragma once
// The formula combo box of the solubility and weak acid/base windows.
#include "engine/records/table_editor.h"
#include "platform/controls/ccombobox.h"

// Fills the combo box's list with the table's keys in file order, keeping the text of its field.
void RefillKeyCombo(CComboBox& combo, const TableEditorConfig& table);
