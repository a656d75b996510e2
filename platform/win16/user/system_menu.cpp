/*
 * Builds the system menu's items, opens them as a popup just below the window's system-menu box,
 * and turns the choice into a posted WM_SYSCOMMAND. DefSystemCommand routes WM_SYSCOMMAND to
 * closing the window, to the user-driven move in window_move, or to opening that menu. A
 * double-click on the box while the menu is open posts SC_CLOSE instead of any item's command.
 */
#include "platform/win16/user/system_menu.h"

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/nonclient.h"
#include "platform/win16/user/popup_menu.h"
#include "platform/win16/user/window_move.h"
#include "platform/win16/user/window_store.h"

namespace {
std::vector<MenuItem> SystemMenuItems() {
  return {
      {"&Restore", "", SC_RESTORE, false},
      {"&Move", "", SC_MOVE, true},
      {"&Size", "", SC_SIZE, false},
      {"Mi&nimize", "", SC_MINIMIZE, false},
      {"Ma&ximize", "", SC_MAXIMIZE, false},
      {},
      {"&Close", "Alt+F4", SC_CLOSE, true},
      {},
      {"S&witch To...", "Ctrl+Esc", SC_TASKLIST, false},
  };
}

void OpenSystemMenu(HWND hwnd, bool by_mouse) {
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  RECT box = SystemMenuBoxRect(*w);
  // A window without a system-menu box, whose box rectangle is empty, gets no menu.
  if (IsRectEmpty(&box)) return;
  RECT window = WindowRectOnScreen(*w);
  // The box is relative to the window, so it is shifted to the screen: a box (2,2,20,20) in a
  // window at (100,50) becomes (102,52,120,70), and the menu opens at (102,71).
  OffsetRect(&box, window.left, window.top);
  PopupMenuRequest request;
  request.owner = hwnd;
  request.items = SystemMenuItems();
  request.at = {box.left, box.bottom + 1};  // below the caption's bottom line
  request.opener = box;
  request.opened_by_mouse = by_mouse;
  request.opened_at = static_cast<DWORD>(GetMessageTime());
  MenuChoice choice = RunPopupMenu(request);
  // Posted, as the command is carried out once the menu has gone.
  if (choice.opener_double_clicked)
    PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  else if (choice.command)
    PostMessage(hwnd, WM_SYSCOMMAND, choice.command, 0);
}
}  // namespace

LRESULT DefSystemCommand(HWND hwnd, WPARAM wp, LPARAM lp) {
  // The low four bits of wParam are masked off, so SC_CLOSE with any of them set still closes.
  switch (wp & 0xFFF0) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
    case SC_MOVE: MoveWindowByUser(hwnd); break;
    case SC_MOUSEMENU: OpenSystemMenu(hwnd, true); break;
    case SC_KEYMENU:
      // Alt+Space; other letters would name items of a menu bar, which no window has.
      if (LOWORD(lp) == ' ') OpenSystemMenu(hwnd, false);
      break;
    default: break;
  }
  // Every command, known or not, returns 0.
  return 0;
}
