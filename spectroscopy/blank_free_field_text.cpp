#include "spectroscopy/blank_free_field_text.h"

#include "engine/textutil.h"
#include "runtime/dialog_item_text.h"

std::string BlankFreeFieldText(const CWnd& dialog, int id) {
  std::string text = DialogItemText(dialog, id, std::string::npos);
  RemoveBlanks(text);
  return text;
}
