// The modal loop of a popup menu: it holds the mouse capture and reads every
// key itself, and hands the rest (paints, posted messages) on.
#include <cctype>

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/modal_input.h"
#include "platform/win16/user/popup_menu.h"
#include "platform/win16/user/popup_menu_window.h"

namespace {
struct Tracking {
  const PopupMenuRequest& request;
  HWND window = 0;
  ShownMenu menu;
  MenuChoice choice;
};

char MnemonicOf(const std::string& label) {
  size_t amp = label.find('&');
  if (amp == std::string::npos || amp + 1 >= label.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(label[amp + 1])));
}

// The next item after `from` (before it when `step` is -1) that can take the
// bar, going round.
int NextItem(const std::vector<MenuItem>& items, int from, int step) {
  int count = static_cast<int>(items.size());
  int at = from;
  for (int tries = 0; tries < count; ++tries) {
    at = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    if (!items[static_cast<size_t>(at)].IsSeparator()) return at;
  }
  return -1;
}

ModalStep Choose(Tracking& t, int index) {
  if (index < 0) return ModalStep::Continue;
  const MenuItem& item = t.request.items[static_cast<size_t>(index)];
  if (item.enabled) t.choice.command = item.command;
  return ModalStep::Finish;
}

ModalStep OnKey(Tracking& t, const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return ModalStep::Continue;
  const auto& items = t.request.items;
  switch (msg.wParam) {
    case VK_UP:
    case VK_DOWN:
      HighlightMenuItem(t.window, t.menu, NextItem(items, t.menu.highlighted, msg.wParam == VK_DOWN ? 1 : -1));
      return ModalStep::Continue;
    case VK_RETURN:
      // A grey item under the bar takes Enter without effect, as it takes a click.
      if (t.menu.highlighted < 0 || !items[static_cast<size_t>(t.menu.highlighted)].enabled) return ModalStep::Continue;
      return Choose(t, t.menu.highlighted);
    case VK_ESCAPE: return ModalStep::Finish;
    case VK_MENU: return IsKeyRepeat(msg) ? ModalStep::Continue : ModalStep::Finish;  // Alt leaves the menu
    default: break;
  }
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].IsSeparator() && MnemonicOf(items[i].label) == static_cast<char>(msg.wParam) && items[i].enabled)
      return Choose(t, static_cast<int>(i));
  return ModalStep::Continue;
}

bool OnOpener(const Tracking& t, POINT pt) { return PtInRect(&t.request.opener, pt) != FALSE; }

ModalStep OnMouse(Tracking& t, const MSG& msg) {
  int item = MenuItemAt(t.window, t.menu, msg.pt);
  switch (msg.message) {
    case WM_MOUSEMOVE:
      // Dragging off the menu takes the bar away; hovering over an item puts it there.
      if (item >= 0 || (msg.wParam & MK_LBUTTON)) HighlightMenuItem(t.window, t.menu, item);
      return ModalStep::Continue;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (OnOpener(t, msg.pt)) {
        t.choice.opener_double_clicked = t.request.opened_by_mouse &&
                                         msg.time - t.request.opened_at <= GetDoubleClickTime();
        return ModalStep::Finish;
      }
      if (!IsInWindow(t.window, msg.pt)) return ModalStep::Finish;
      HighlightMenuItem(t.window, t.menu, item);
      return ModalStep::Continue;
    case WM_LBUTTONUP: return Choose(t, item);
    case WM_RBUTTONDOWN: return IsInWindow(t.window, msg.pt) ? ModalStep::Continue : ModalStep::Finish;
    default: return ModalStep::Continue;
  }
}
}  // namespace

MenuChoice RunPopupMenu(const PopupMenuRequest& request) {
  Tracking t{request};
  if (request.items.empty()) return {};
  t.menu.items = &request.items;
  t.menu.layout = LayOutMenu(request.items);
  if (!request.opened_by_mouse) t.menu.highlighted = NextItem(request.items, -1, 1);
  OwnedWindow menu_window(CreateMenuWindow(request.owner, t.menu, request.at));
  t.window = menu_window.get();
  if (!t.window) return {};
  RunModalInput(t.window, [&t](const MSG& msg) { return IsKeyMessage(msg.message) ? OnKey(t, msg) : OnMouse(t, msg); });
  return t.choice;
}
