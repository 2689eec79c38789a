#pragma once
// The list box: a column of text items with one or several selected, sorted or in the order the
// program gives, a vertical scroll bar, with WS_HSCROLL a horizontal one over the width the program
// sets (LB_SETHORIZONTALEXTENT), the keyboard and the mouse, and the LBN_* notifications.
// A combo box's drop-down list is the same control in a popup window of the class "COMBOLBOX":
// it follows the pointer and reports to its combo box, LBN_SELCHANGE when the user chose an item
// and LBN_SELCANCEL when the list was dismissed.
#include <string_view>

#include "platform/services/windows1252_case.h"
#include "platform/win/window_api.h"

constexpr const char* ListBoxClassName = "LISTBOX";
constexpr const char* ComboListClassName = "COMBOLBOX";
// The room on either side of an item's text.
constexpr int ListTextMargin = 2;

LRESULT ListBoxWindowProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

// The item a navigation key moves to in a list of count items (count > 0) from the item `from`
// (-1 for none), a page being `page` items: Up, Down, Page Up, Page Down, Home or End; -1 for
// any other key.
int ListKeyTarget(UINT key, int from, int count, int page);

// The first item after `from` (-1 for none), round the end, whose text begins with `prefix`, letters
// compared without regard to case; -1 when none does. `text(i)` gives item i's text.
template <typename ItemText>
int NextItemStartingWith(std::string_view prefix, int from, int count, ItemText text);

template <typename ItemText>
int NextItemStartingWith(std::string_view prefix, int from, int count, ItemText text) {
  if (prefix.empty()) return -1;
  for (int walked = 1; walked <= count; ++walked) {
    const int index = (from + walked) % count;
    const std::string_view item = text(index);
    if (item.size() < prefix.size()) continue;
    bool same = true;
    for (std::size_t at = 0; at < prefix.size() && same; ++at) {
      same = platform::LowerCase1252(static_cast<unsigned char>(item[at])) ==
             platform::LowerCase1252(static_cast<unsigned char>(prefix[at]));
    }
    if (same) return index;
  }
  return -1;
}
