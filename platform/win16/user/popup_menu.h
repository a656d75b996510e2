#pragma once
// Popup menus in the Windows 3.1 look (white, black text, grey for items that
// cannot be chosen, the highlight bar, separator lines) and their modal loop.
// While a menu is open it takes the mouse and every key: Up and Down move the
// bar, Enter or an item's mnemonic chooses, Escape or a press outside closes
// it; a press and drag or a click chooses with the mouse. Other windows still
// paint meanwhile.
#include <string>
#include <vector>

#include "platform/win16/types.h"

struct MenuItem {
  std::string label;     // '&' marks the mnemonic; empty for a separator line
  std::string shortcut;  // shown in a column of its own, e.g. "Alt+F4"
  WORD command = 0;
  bool enabled = true;
  bool IsSeparator() const { return label.empty(); }
};

struct PopupMenuRequest {
  HWND owner = 0;
  std::vector<MenuItem> items;
  POINT at;  // wanted top-left corner on the screen; the menu is kept on screen
  // What opened the menu (screen coordinates): pressing it again closes the
  // menu, or counts as a double-click on it within the double-click time of
  // `opened_at` when the mouse opened the menu.
  RECT opener;
  bool opened_by_mouse = false;
  DWORD opened_at = 0;
};

struct MenuChoice {
  WORD command = 0;  // 0: nothing chosen
  bool opener_double_clicked = false;
};

MenuChoice RunPopupMenu(const PopupMenuRequest& request);
