#include "platform/controls/edit_menu.h"

#include "platform/win/control_constants.h"
#include "platform/win/menu.h"
#include "platform/win/ui_language.h"

namespace {

struct EditMenuItem {
  UINT message;  // also the item's command
  const char* norwegian;
  const char* english;
  bool EditMenuChoices::*enabled;
};

constexpr EditMenuItem Items[] = {
    {WM_UNDO, "&Angre", "&Undo", &EditMenuChoices::undo},
    {0, nullptr, nullptr, nullptr},
    {WM_CUT, "Klipp &ut", "Cu&t", &EditMenuChoices::cut},
    {WM_COPY, "&Kopier", "&Copy", &EditMenuChoices::copy},
    {WM_PASTE, "&Lim inn", "&Paste", &EditMenuChoices::paste},
    {WM_CLEAR, "&Slett", "&Delete", &EditMenuChoices::erase},
    {0, nullptr, nullptr, nullptr},
    {EM_SETSEL, "&Merk alt", "Select &All", &EditMenuChoices::selectAll},
};

}  // namespace

UINT TrackEditMenu(HWND edit, POINT screen, const EditMenuChoices& choices) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return 0;
  const bool english = CurrentUiLanguage() == UiLanguage::English;
  for (const EditMenuItem& item : Items) {
    if (item.message == 0) {
      menu.AppendMenu(MF_SEPARATOR);
      continue;
    }
    menu.AppendMenu(choices.*item.enabled ? MF_STRING : MF_STRING | MF_GRAYED, item.message,
                    english ? item.english : item.norwegian);
  }
  return TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RETURNCMD, screen.x, screen.y, 0, edit, nullptr);
}
