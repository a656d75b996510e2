/*
 * Lays out, creates and paints the window of a popup menu. LayOutMenu measures each label and
 * shortcut to give one rectangle per item and a shared shortcut column. CreateMenuWindow sizes the
 * window from that layout plus a one-pixel border and passes the ShownMenu as creation data, which
 * MenuProc finds again through StateForMessage and the Shown map. HighlightMenuItem invalidates
 * only the items that change, and WM_PAINT redraws from the ShownMenu, so that struct has to
 * outlive the window.
 */
#include "platform/win16/user/popup_menu_window.h"

#include <algorithm>
#include <map>

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/creation_state.h"
#include "platform/win16/user/scoped_gdi.h"

namespace {
constexpr DWORD kMenuStyle = WS_POPUP | WS_BORDER;
constexpr int kBorder = 1;
constexpr int kTextLeft = 16;      // room for a check mark before the label
constexpr int kTextRight = 16;
constexpr int kShortcutGap = 24;   // at least this between the labels and the shortcuts
constexpr int kItemPadding = 2;    // above and below the text
constexpr int kSeparatorHeight = 8;

// Maps each menu window to its ShownMenu, and MenuItemRect reads it to place an item on the
// screen.
std::map<HWND, ShownMenu*>& Shown() {
  static std::map<HWND, ShownMenu*> shown;
  return shown;
}

int TextWidth(HDC hdc, const std::string& text, UINT format) {
  RECT r{};
  // DT_CALCRECT only measures: r grows from empty to the text's size and nothing is drawn.
  DrawText(hdc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | format);
  return r.right - r.left;
}

void PaintItem(HDC hdc, const ShownMenu& menu, int index) {
  const MenuItem& item = (*menu.items)[static_cast<size_t>(index)];
  RECT r = menu.layout.items[static_cast<size_t>(index)];
  if (item.IsSeparator()) {
    FillSolid(hdc, r, GetSysColor(COLOR_MENU));
    int middle = (r.top + r.bottom) / 2;
    // A separator is a one-pixel line across the middle of its slot, in the text colour.
    FillSolid(hdc, {r.left, middle, r.right, middle + 1}, GetSysColor(COLOR_MENUTEXT));
    return;
  }
  bool bar = index == menu.highlighted;
  FillSolid(hdc, r, GetSysColor(bar ? COLOR_HIGHLIGHT : COLOR_MENU));
  SetBkMode(hdc, TRANSPARENT);
  // Grey takes precedence over the bar, so a disabled item under the bar keeps grey text on the
  // highlight colour.
  SetTextColor(hdc, GetSysColor(!item.enabled ? COLOR_GRAYTEXT : bar ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  RECT label{r.left + kTextLeft, r.top, r.right, r.bottom};
  // The label is drawn without DT_NOPREFIX so that '&' underlines the mnemonic, while shortcuts
  // below keep any '&' as written.
  DrawText(hdc, item.label.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER);
  // Shortcuts start at the shared column, so they line up whatever the length of each label.
  RECT shortcut{menu.layout.shortcut_column, r.top, r.right, r.bottom};
  DrawText(hdc, item.shortcut.c_str(), -1, &shortcut, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void Paint(HWND hwnd, const ShownMenu& menu) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  // Every item is painted, not only those in the update rectangle, and BeginPaint's clipped DC
  // keeps the rest off the screen.
  for (int i = 0; i < static_cast<int>(menu.items->size()); ++i) PaintItem(hdc, menu, i);
  EndPaint(hwnd, &ps);
}

LRESULT MenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  ShownMenu* menu = StateForMessage(Shown(), hwnd, msg, lp);
  if (!menu) return DefWindowProc(hwnd, msg, wp, lp);
  switch (msg) {
    case WM_PAINT: Paint(hwnd, *menu); return 0;
    case WM_ERASEBKGND: return 1;  // every pixel belongs to an item
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

const char* MenuClass() {
  WNDCLASS wc;
  wc.lpfnWndProc = MenuProc;
  wc.lpszClassName = kPopupMenuClass;
  RegisterClass(&wc);  // fails harmlessly when the class is there already
  return kPopupMenuClass;
}

}  // namespace

MenuLayout LayOutMenu(const std::vector<MenuItem>& items) {
  MenuLayout layout;
  WindowDC dc(0);  // the System font, as menus use
  int label_width = 0, shortcut_width = 0;
  // The item height is the font's line height plus 2 pixels above and 2 below.
  int item_height = HIWORD(GetTextExtent(dc.get(), "M", 1)) + 2 * kItemPadding;
  for (const MenuItem& item : items) {
    label_width = std::max(label_width, TextWidth(dc.get(), item.label, 0));
    shortcut_width = std::max(shortcut_width, TextWidth(dc.get(), item.shortcut, DT_NOPREFIX));
  }
  // With a widest label of 60 and a widest shortcut of 40, the column is 16 + 60 + 24 = 100 and
  // the width is 100 + 40 + 16 = 156. With no shortcuts the gap is dropped too, giving 16 + 60 +
  // 16 = 92.
  layout.shortcut_column = kTextLeft + label_width + (shortcut_width ? kShortcutGap : 0);
  layout.width = layout.shortcut_column + shortcut_width + kTextRight;
  for (const MenuItem& item : items) {
    int height = item.IsSeparator() ? kSeparatorHeight : item_height;
    // Items stack from top to bottom at full width, each starting where the previous one ended, so
    // layout.height ends as their total.
    layout.items.push_back({0, layout.height, layout.width, layout.height + height});
    layout.height += height;
  }
  return layout;
}

HWND CreateMenuWindow(HWND owner, ShownMenu& menu, POINT at) {
  // The clamp keeps the whole window on screen; for example, x = 600 with a width of 158 on a
  // 640-wide screen gives 482. A window larger than the screen gets an upper bound of 0 and is
  // pinned to the edge.
  int width = menu.layout.width + 2 * kBorder, height = menu.layout.height + 2 * kBorder;
  int x = std::clamp(at.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - width));
  int y = std::clamp(at.y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - height));
  HWND window = CreateWindow(MenuClass(), "", kMenuStyle, x, y, width, height, owner, 0, 0, &menu);
  // SW_SHOWNA shows the window without activating it, so the owner keeps the activation.
  if (window) ShowWindow(window, SW_SHOWNA);
  return window;
}

void HighlightMenuItem(HWND window, ShownMenu& menu, int index) {
  // The same index does nothing, so repeated mouse moves over one item cause no repaint.
  if (index == menu.highlighted) return;
  for (int changed : {menu.highlighted, index})
    if (changed >= 0) InvalidateRect(window, &menu.layout.items[static_cast<size_t>(changed)], FALSE);
  menu.highlighted = index;
}

RECT MenuItemRect(HWND window, int index) {
  auto it = Shown().find(window);
  // An unknown window or an index out of range gives an empty rectangle, which no point lies in.
  if (it == Shown().end() || index < 0 || index >= static_cast<int>(it->second->layout.items.size())) return {};
  RECT r = it->second->layout.items[static_cast<size_t>(index)];
  POINT origin{0, 0};
  // The client origin on screen turns the layout's client coordinates into screen coordinates.
  ClientToScreen(window, &origin);
  OffsetRect(&r, origin.x, origin.y);
  return r;
}

int MenuItemAt(HWND window, const ShownMenu& menu, POINT screen_pt) {
  for (int i = 0; i < static_cast<int>(menu.items->size()); ++i) {
    RECT r = MenuItemRect(window, i);
    // A point on a separator counts as no item, so the bar never rests on one.
    if (PtInRect(&r, screen_pt)) return (*menu.items)[static_cast<size_t>(i)].IsSeparator() ? -1 : i;
  }
  return -1;
}
