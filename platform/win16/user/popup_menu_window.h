#pragma once
// The window a popup menu shows in: its items laid out in the System font,
// painted with the bar on the highlighted one, and which item a point is on.
#include <vector>

#include "platform/win16/user/popup_menu.h"

inline constexpr const char* kPopupMenuClass = "VorpaPopupMenu";

struct MenuLayout {
  std::vector<RECT> items;  // client coordinates, one per item
  int shortcut_column = 0;  // where the shortcuts start
  int width = 0, height = 0;  // of the client area
};

MenuLayout LayOutMenu(const std::vector<MenuItem>& items);

// The menu as the window shows it; lives while the window does.
struct ShownMenu {
  const std::vector<MenuItem>* items = nullptr;
  MenuLayout layout;
  int highlighted = -1;
};

// Shows the menu at `at` (kept on the screen) above every window, without
// taking the activation from `owner`.
HWND CreateMenuWindow(HWND owner, ShownMenu& menu, POINT at);
// Moves the bar (-1: no bar) and repaints the two items concerned.
void HighlightMenuItem(HWND window, ShownMenu& menu, int index);
// Where an item of a shown menu is on the screen (empty for no such item).
RECT MenuItemRect(HWND window, int index);
// The item under a point of the screen that can take the bar, or -1.
int MenuItemAt(HWND window, const ShownMenu& menu, POINT screen_pt);
