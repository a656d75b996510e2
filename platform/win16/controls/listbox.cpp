// LISTBOX: single-selection lists, sorted or not, drawn by the list box or by
// its owner (LBS_OWNERDRAWFIXED), with a vertical scroll bar, keyboard and
// mouse selection and the LBN_ notifications. The same procedure runs the
// dropped list of a combo box, which reports to the combo box instead.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/controls/control_support.h"
#include "platform/win16/controls/list_items.h"
#include "platform/win16/controls/scroll_bar.h"

namespace {

// What a held left button is doing between button-down and button-up: picking items, holding an
// arrow or the trough, or dragging the thumb. OnMouseMove and OnButtonUp act on it.
enum class Tracking { None, Items, ScrollArrowOrPage, ScrollThumb };

// Per-window state, made on WM_NCCREATE and found again on every message. selection -1 means none,
// top is the index of the first shown item, and item_height stays 16 until WM_CREATE measures it.
struct ListBoxState {
  explicit ListBoxState(bool sorted) : items(sorted) {}
  ListItems items;
  HFONT font = 0;
  int selection = -1;
  int top = 0;
  int item_height = 16;
  bool focused = false;
  // Cleared by WM_SETREDRAW with wp 0; while it is clear, Paint and RepaintAll draw nothing and
  // Select only updates the state.
  bool redraw = true;
  HWND combo = 0;  // set for a combo box's dropped list
  Tracking tracking = Tracking::None;
  // The scroll part drawn pushed in, from the press until button-up clears it.
  ScrollPart pressed = ScrollPart::None;
  int thumb_grab = 0;  // pointer offset inside the thumb while it is dragged
};

ControlStates<ListBoxState>& States() {
  static ControlStates<ListBoxState> states;
  return states;
}

bool OwnerDrawn(HWND hwnd) { return (WindowStyle(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
// Plain lists always store texts. Owner-drawn ones store them only with LBS_HASSTRINGS; otherwise
// the LPARAM of an add becomes the item's data.
bool KeepsStrings(HWND hwnd) { return !OwnerDrawn(hwnd) || (WindowStyle(hwnd) & LBS_HASSTRINGS); }

RECT Client(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return client;
}

// Whole items that fit the client height, at least 1: a 100-pixel client with 16-pixel items gives
// 6.
int VisibleCount(HWND hwnd, const ListBoxState& s) {
  return std::max(1, (Client(hwnd).bottom) / std::max(1, s.item_height));
}

// The highest top that still fills the view: 10 items with 6 visible give 4, and fewer items than
// fit give 0.
int MaxTop(HWND hwnd, const ListBoxState& s) { return std::max(0, s.items.Count() - VisibleCount(hwnd, s)); }

// The bar shows only when the style asks for it and the items overflow the view.
bool ShowsScrollBar(HWND hwnd, const ListBoxState& s) {
  return (WindowStyle(hwnd) & WS_VSCROLL) && s.items.Count() > VisibleCount(hwnd, s);
}

int ScrollBarWidth() {
  int width = GetSystemMetrics(SM_CXVSCROLL);
  // Falls back to 17 pixels when the metric reports no width.
  return width > 0 ? width : 17;
}

// The bar reaches one pixel past the client area on three sides, where the
// window's border line stands in for its outline.
VerticalScrollBar ScrollBar(HWND hwnd, const ListBoxState& s) {
  RECT client = Client(hwnd);
  RECT bar{client.right - ScrollBarWidth() + 1, client.top - 1, client.right + 1, client.bottom + 1};
  // The bar's range is the range of top indices, so the thumb shows which item is first in view.
  return VerticalScrollBar(bar, s.top, MaxTop(hwnd, s));
}

// Items reach the bar's outline, so that no column between them is left to
// whatever was drawn there before the bar came.
int ItemsRight(HWND hwnd, const ListBoxState& s) {
  return ShowsScrollBar(hwnd, s) ? Client(hwnd).right - ScrollBarWidth() + 1 : Client(hwnd).right;
}

// Rows count from top: item top+2 with 16-pixel rows starts at y 32, and items above top get a
// negative y.
RECT ItemRect(HWND hwnd, const ListBoxState& s, int index) {
  int y = (index - s.top) * s.item_height;
  return RECT{0, y, ItemsRight(hwnd, s), y + s.item_height};
}

bool IsItemVisible(HWND hwnd, const ListBoxState& s, int index) {
  return index >= s.top && index < s.top + VisibleCount(hwnd, s);
}

// Where owner-draw requests and notifications go: the parent, or for a combo
// box's list the combo box, whose identity the requests then carry.
HWND Reporter(HWND hwnd, const ListBoxState& s) { return s.combo ? s.combo : hwnd; }

// A combo box's list draws the focus rectangle whether or not it has the keyboard focus.
bool ShowsFocus(const ListBoxState& s) { return s.focused || s.combo; }

UINT ItemState(const ListBoxState& s, int index) {
  UINT state = index == s.selection ? ODS_SELECTED : 0;
  // The focus rectangle sits on the selection, or on item 0 when nothing is selected.
  if (ShowsFocus(s) && index == std::max(s.selection, 0)) state |= ODS_FOCUS;
  return state;
}

void DrawPlainItem(HWND hwnd, const ListBoxState& s, HDC hdc, int index, const RECT& rect, UINT state) {
  bool selected = state & ODS_SELECTED;
  if (s.items.Valid(index)) {
    FillSysColor(hdc, rect, selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = rect;
    text.left += 2;
    // DT_NOPREFIX shows '&' as itself rather than as a mnemonic.
    DrawText(hdc, s.items.Text(index).c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  // The focus rectangle is drawn even without a valid item, so an empty list shows it in its top
  // row.
  if (state & ODS_FOCUS) DrawFocusRect(hdc, &rect);
}

void DrawItem(HWND hwnd, const ListBoxState& s, HDC hdc, int index, UINT action, UINT state) {
  // An index with no item, such as the empty list's -1, borrows the top row's rectangle.
  RECT rect = ItemRect(hwnd, s, s.items.Valid(index) ? index : s.top);
  // Plain lists draw the item themselves; owner-drawn ones ask the owner with WM_DRAWITEM.
  if (!OwnerDrawn(hwnd)) {
    if (action == ODA_FOCUS && !(state & ODS_FOCUS)) state |= ODS_FOCUS;  // XOR: a second call removes it
    DrawPlainItem(hwnd, s, hdc, index, rect, action == ODA_FOCUS ? ODS_FOCUS : state);
    return;
  }
  HWND reporter = Reporter(hwnd, s);
  DRAWITEMSTRUCT dis;
  dis.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
  // The request carries the reporter's id and window, so a combo box's owner sees its combo box
  // asking.
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(reporter));
  // The empty list's -1 arrives as an all-ones UINT.
  dis.itemID = static_cast<UINT>(index);
  dis.itemAction = action;
  dis.itemState = state;
  dis.hwndItem = reporter;
  dis.hDC = hdc;
  dis.rcItem = rect;
  dis.itemData = s.items.Valid(index) ? s.items.Data(index) : 0;
  SendMessage(GetParent(reporter), WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, const ListBoxState& s, HDC hdc) {
  RECT client = Client(hwnd);
  ControlColors colors(hwnd, hdc, CTLCOLOR_LISTBOX);
  RECT below = client;
  // Background below the last item: with 3 items from top 0 and 16-pixel rows it starts at y 48,
  // capped at the client bottom, and stops at the items' right edge, leaving the bar's column to
  // the bar.
  below.top = std::min(client.bottom, (s.items.Count() - s.top) * s.item_height);
  below.right = ItemsRight(hwnd, s);
  // Plain lists clear the whole item area and then draw over it; owner-drawn lists leave item rows
  // to the owner.
  if (!OwnerDrawn(hwnd)) below.top = 0;
  FillRect(hdc, &below, colors.Brush());
  // A 100-pixel client with 16-pixel rows gives 7 rows.
  int rows = (client.bottom + s.item_height - 1) / s.item_height;  // a partly shown item counts
  int last = std::min(s.items.Count(), s.top + rows);
  // Items are drawn without focus, and the focus goes on afterwards in its own ODA_FOCUS request.
  for (int i = s.top; i < last; ++i) DrawItem(hwnd, s, hdc, i, ODA_DRAWENTIRE, ItemState(s, i) & ~ODS_FOCUS);
  if (ShowsFocus(s)) {
    int caret = std::max(s.selection, 0);
    // An empty list still shows the focus rectangle in its top row.
    if (s.items.Count() == 0) DrawItem(hwnd, s, hdc, -1, ODA_FOCUS, ODS_FOCUS);
    else if (IsItemVisible(hwnd, s, caret)) DrawItem(hwnd, s, hdc, caret, ODA_FOCUS, ItemState(s, caret));
  }
  // The bar is drawn last, over the items' right edge.
  if (ShowsScrollBar(hwnd, s)) ScrollBar(hwnd, s).Draw(hdc, s.pressed);
}

bool CanDraw(HWND hwnd, const ListBoxState& s) { return s.redraw && IsWindowVisible(hwnd); }

void RepaintAll(HWND hwnd, const ListBoxState& s) {
  if (!s.redraw) return;
  // No erase is asked for, since Paint fills every part of the background itself; UpdateWindow
  // then paints at once.
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

void SetTop(HWND hwnd, ListBoxState& s, int top) {
  // Clamped to 0 through MaxTop; an unchanged top causes no repaint.
  top = std::clamp(top, 0, MaxTop(hwnd, s));
  if (top == s.top) return;
  s.top = top;
  RepaintAll(hwnd, s);
}

void Notify(HWND hwnd, const ListBoxState& s, WORD code) {
  // A combo box's list always reports to the combo box; a plain list reports to its parent only
  // with LBS_NOTIFY.
  if (s.combo) NotifyCommand(s.combo, hwnd, code);
  else if (WindowStyle(hwnd) & LBS_NOTIFY) NotifyParent(hwnd, code);
}

// Moves the selection, bringing it into view. Visible changes are drawn as the
// owner expects them: focus off the old item, old item unselected, new item
// selected, focus onto the new item.
void Select(HWND hwnd, ListBoxState& s, int index, bool notify) {
  // Any index out of range becomes -1 and clears the selection.
  if (index < -1 || index >= s.items.Count()) index = -1;
  if (index == s.selection) return;
  int old = s.selection;
  // Selecting an item out of view scrolls, which takes a full repaint instead of drawing single
  // items.
  bool scrolls = index >= 0 && !IsItemVisible(hwnd, s, index);
  if (CanDraw(hwnd, s) && !scrolls) {
    ControlDC dc(hwnd, s.font);
    if (old >= 0 && IsItemVisible(hwnd, s, old)) {
      // Focus comes off the old item while it still shows selected, and then its selection is
      // drawn off.
      if (ShowsFocus(s)) DrawItem(hwnd, s, dc.get(), old, ODA_FOCUS, ODS_SELECTED);
      DrawItem(hwnd, s, dc.get(), old, ODA_SELECT, 0);
    }
    s.selection = index;
    if (index >= 0) {
      DrawItem(hwnd, s, dc.get(), index, ODA_SELECT, ODS_SELECTED);
      if (ShowsFocus(s)) DrawItem(hwnd, s, dc.get(), index, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS);
    }
  } else {
    s.selection = index;
    if (scrolls) {
      int visible = VisibleCount(hwnd, s);
      // Going up puts the item at the top, going down puts it at the bottom: index 12 with 6
      // visible gives top 7.
      s.top = std::clamp(index < s.top ? index : index - visible + 1, 0, MaxTop(hwnd, s));
    }
    RepaintAll(hwnd, s);
  }
  // LBN_SELCHANGE is sent whether or not anything was drawn.
  if (notify) Notify(hwnd, s, LBN_SELCHANGE);
}

int ItemAt(HWND hwnd, const ListBoxState& s, int y) {
  // A y above the client picks the row above top. The result is clamped to existing items, so the
  // list must not be empty. With top 5, y 40 and 16-pixel rows it gives 7.
  int index = s.top + (y < 0 ? -1 : y / s.item_height);
  return std::clamp(index, 0, s.items.Count() - 1);
}

LRESULT OnKeyDown(HWND hwnd, ListBoxState& s, WPARAM vk) {
  if (s.items.Count() == 0) return 0;
  int page = VisibleCount(hwnd, s);
  int current = s.selection;
  int target;
  switch (vk) {
    // With no selection both Up and Down land on item 0; Down gets there as -1 + 1.
    case VK_UP: target = current < 0 ? 0 : current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = s.items.Count() - 1; break;
    // Paging moves one less than a page, so the item at the edge stays in view: with 6 visible,
    // PageUp from 10 gives 5.
    case VK_PRIOR: target = current - (page - 1); break;
    case VK_NEXT: target = std::max(current, 0) + (page - 1); break;
    default: return 0;
  }
  Select(hwnd, s, std::clamp(target, 0, s.items.Count() - 1), true);
  return 0;
}

void PressScrollPart(HWND hwnd, ListBoxState& s, ScrollPart part, POINT pt) {
  int page = VisibleCount(hwnd, s);
  // Arrows and trough scroll at once on the press. The thumb instead records where in it the
  // pointer grabbed, so that a drag keeps that offset.
  s.pressed = part;
  switch (part) {
    case ScrollPart::LineUp: SetTop(hwnd, s, s.top - 1); break;
    case ScrollPart::LineDown: SetTop(hwnd, s, s.top + 1); break;
    case ScrollPart::PageUp: SetTop(hwnd, s, s.top - page); break;
    case ScrollPart::PageDown: SetTop(hwnd, s, s.top + page); break;
    case ScrollPart::Thumb: s.thumb_grab = pt.y - ScrollBar(hwnd, s).Thumb().top; break;
    case ScrollPart::None: break;
  }
  s.tracking = part == ScrollPart::Thumb ? Tracking::ScrollThumb : Tracking::ScrollArrowOrPage;
  // Repaints so that the pushed part shows.
  RepaintAll(hwnd, s);
}

// In a combo box's list the pointer picks without telling anyone; the combo
// box decides on release whether the pick counts.
LRESULT OnButtonDown(HWND hwnd, ListBoxState& s, POINT pt, bool double_click) {
  RECT client = Client(hwnd);
  // A press outside a combo box's list tells the combo box to close it, and nothing is selected.
  if (s.combo && !PtInRect(&client, pt)) {
    NotifyCommand(s.combo, hwnd, kComboListDismissed);
    return 0;
  }
  // A plain list takes the focus on a click; a combo box's list does not.
  if (!s.combo && GetFocus() != hwnd) SetFocus(hwnd);
  if (ShowsScrollBar(hwnd, s)) {
    ScrollPart part = ScrollBar(hwnd, s).HitTest(pt);
    if (part != ScrollPart::None) {
      SetCapture(hwnd);
      PressScrollPart(hwnd, s, part, pt);
      return 0;
    }
  }
  // Presses below the last item do nothing: with 3 items from top 0, y 48 and below is empty.
  if (s.items.Count() == 0 || pt.y >= (s.items.Count() - s.top) * s.item_height) return 0;
  SetCapture(hwnd);
  s.tracking = Tracking::Items;
  // Only plain lists send LBN_SELCHANGE here, and only they send LBN_DBLCLK.
  Select(hwnd, s, ItemAt(hwnd, s, pt.y), !s.combo);
  if (double_click && !s.combo) Notify(hwnd, s, LBN_DBLCLK);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, ListBoxState& s, POINT pt) {
  RECT client = Client(hwnd);
  // A combo box's list follows the pointer even with no button held, but not over the scroll bar.
  bool hover = s.combo && PtInRect(&client, pt) && pt.x < ItemsRight(hwnd, s);
  if (s.tracking == Tracking::ScrollThumb) {
    VerticalScrollBar bar = ScrollBar(hwnd, s);
    // Subtracting thumb_grab keeps the thumb at the same offset under the pointer.
    SetTop(hwnd, s, bar.PositionForThumbTop(pt.y - s.thumb_grab));
  } else if ((s.tracking == Tracking::Items || hover) && s.items.Count() > 0) {
    // Dragging above or below the list scrolls one item per mouse move, and then the row at that
    // edge is selected.
    if (pt.y < 0) SetTop(hwnd, s, s.top - 1);
    else if (pt.y >= VisibleCount(hwnd, s) * s.item_height) SetTop(hwnd, s, s.top + 1);
    Select(hwnd, s, ItemAt(hwnd, s, std::clamp(pt.y, 0, VisibleCount(hwnd, s) * s.item_height - 1)), !s.combo);
  }
  return 0;
}

LRESULT OnButtonUp(HWND hwnd, ListBoxState& s, POINT pt) {
  Tracking was = s.tracking;
  s.tracking = Tracking::None;
  // Only a plain list releases the capture; a combo box's list keeps it.
  if (was != Tracking::None && !s.combo) ReleaseCapture();
  if (s.pressed != ScrollPart::None) {
    s.pressed = ScrollPart::None;
    RepaintAll(hwnd, s);
  }
  // The rows that hold items. Releasing there in a combo box's list reports a pick, unless the
  // press was on the scroll bar.
  RECT items{0, 0, ItemsRight(hwnd, s), std::min(Client(hwnd).bottom, (s.items.Count() - s.top) * s.item_height)};
  bool on_scroll_bar = was == Tracking::ScrollArrowOrPage || was == Tracking::ScrollThumb;
  if (s.combo && !on_scroll_bar && PtInRect(&items, pt)) NotifyCommand(s.combo, hwnd, kComboListPicked);
  return 0;
}

// Without LBS_NOINTEGRALHEIGHT the list is made as tall as a whole number of items.
void FitToWholeItems(HWND hwnd, const ListBoxState& s) {
  if ((WindowStyle(hwnd) & LBS_NOINTEGRALHEIGHT) || s.combo) return;
  // Trims the leftover pixels: a 100-pixel client with 16-pixel items loses 4 and becomes 96. A
  // client shorter than one item is left alone.
  int extra = Client(hwnd).bottom % s.item_height;
  if (extra == 0 || Client(hwnd).bottom < s.item_height) return;
  RECT window;
  GetWindowRect(hwnd, &window);
  POINT origin{window.left, window.top};
  // MoveWindow takes coordinates in the parent's client area, so the screen origin is converted
  // first.
  ScreenToClient(GetParent(hwnd), &origin);
  MoveWindow(hwnd, origin.x, origin.y, window.right - window.left, window.bottom - window.top - extra, FALSE);
}

LRESULT AddOrInsert(HWND hwnd, ListBoxState& s, UINT msg, WPARAM wp, LPARAM lp) {
  // Text is copied only when the list keeps strings, and a null pointer gives an empty text.
  // Otherwise the LPARAM itself becomes the item's data.
  std::string text = KeepsStrings(hwnd) && lp ? reinterpret_cast<const char*>(lp) : "";
  DWORD data = KeepsStrings(hwnd) ? 0 : static_cast<DWORD>(lp);
  int index = msg == LB_ADDSTRING ? s.items.Add(text, data)
                                  : s.items.Insert(static_cast<int16_t>(wp), text, data);
  if (index == ListItems::kNoRoom) return LB_ERRSPACE;
  if (index < 0) return LB_ERR;
  // An item placed at or above the selection pushes it down one, so the same item stays selected.
  if (s.selection >= index) ++s.selection;
  RepaintAll(hwnd, s);
  return index;
}

LRESULT CopyText(const ListBoxState& s, WPARAM wp, LPARAM lp) {
  int index = static_cast<int16_t>(wp);
  if (!s.items.Valid(index)) return LB_ERR;
  const std::string& text = s.items.Text(index);
  // Copies the text and its terminator with no size given, so the caller's buffer must hold
  // LB_GETTEXTLEN plus one.
  std::memcpy(reinterpret_cast<char*>(lp), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

void SetFocused(HWND hwnd, ListBoxState& s, bool focused) {
  s.focused = focused;
  // A combo box's list skips this drawing, since it shows focus either way.
  if (CanDraw(hwnd, s) && !s.combo) {
    ControlDC dc(hwnd, s.font);
    int caret = std::max(s.selection, 0);
    if (s.items.Count() == 0) DrawItem(hwnd, s, dc.get(), -1, ODA_FOCUS, focused ? ODS_FOCUS : 0);
    else if (IsItemVisible(hwnd, s, caret)) DrawItem(hwnd, s, dc.get(), caret, ODA_FOCUS, ItemState(s, caret));
  }
  Notify(hwnd, s, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

LRESULT HandleListMessage(HWND hwnd, ListBoxState& s, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: return AddOrInsert(hwnd, s, msg, wp, lp);
    case LB_DELETESTRING: {
      int index = static_cast<int16_t>(wp);
      if (!s.items.Delete(index)) return LB_ERR;
      // Deleting the selected item clears the selection; deleting one above it shifts the
      // selection up.
      if (s.selection == index) s.selection = -1;
      else if (s.selection > index) --s.selection;
      // Pulls top back so the view stays full after the list shrinks.
      s.top = std::min(s.top, MaxTop(hwnd, s));
      RepaintAll(hwnd, s);
      // Answers with the number of items left.
      return s.items.Count();
    }
    case LB_RESETCONTENT:
      s.items.Clear();
      s.selection = -1;
      s.top = 0;
      RepaintAll(hwnd, s);
      return 0;
    case LB_GETCOUNT: return s.items.Count();
    case LB_SETCURSEL: {
      int index = static_cast<int16_t>(wp);
      Select(hwnd, s, index, false);
      // Any invalid index answers LB_ERR, although -1 has still cleared the selection.
      return s.items.Valid(index) ? index : LB_ERR;
    }
    case LB_GETCURSEL: return s.selection;
    case LB_GETTEXT: return CopyText(s, wp, lp);
    case LB_GETTEXTLEN: {
      int index = static_cast<int16_t>(wp);
      return s.items.Valid(index) ? static_cast<LRESULT>(s.items.Text(index).size()) : LB_ERR;
    }
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX: SetTop(hwnd, s, static_cast<int16_t>(wp)); return 0;
    case LB_GETITEMRECT: {
      int index = static_cast<int16_t>(wp);
      if (!s.items.Valid(index)) return LB_ERR;
      *reinterpret_cast<RECT*>(lp) = ItemRect(hwnd, s, index);
      return 1;
    }
    case LB_GETITEMDATA: {
      int index = static_cast<int16_t>(wp);
      return s.items.Valid(index) ? static_cast<LRESULT>(s.items.Data(index)) : LB_ERR;
    }
    case LB_SETITEMDATA: {
      int index = static_cast<int16_t>(wp);
      if (!s.items.Valid(index)) return LB_ERR;
      s.items.SetData(index, static_cast<DWORD>(lp));
      return 0;
    }
    case LB_GETITEMHEIGHT: return s.item_height;
    case LB_SETITEMHEIGHT:
      // Takes the height from the low word of lp, at least 1, since row arithmetic divides by it.
      s.item_height = std::max(1, static_cast<int>(LOWORD(lp)));
      RepaintAll(hwnd, s);
      return 0;
    // wp carries a combo box's window; once it is set, this list reports to that combo box.
    case LB_SETNOTIFYWINDOW: s.combo = wp; return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

// A list box has no use for Enter, which the dialog keyboard gives to the
// default button. A program that replaced the list box's procedure may act on
// it (the directory list opens a folder), so there Enter comes through.
UINT DialogCode(HWND hwnd, LPARAM lp) {
  UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  const MSG* msg = reinterpret_cast<const MSG*>(lp);
  // A procedure other than this one means the window was subclassed.
  bool replaced = GetWindowLong(hwnd, GWL_WNDPROC) != reinterpret_cast<LONG_PTR>(ListBoxWndProc);
  if (replaced && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
  return code;
}

// Coordinates are signed 16-bit words, so points left of or above the client, seen while the list
// holds the capture, come out negative.
POINT PointOf(LPARAM lp) { return POINT{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))}; }

}  // namespace

LRESULT ListBoxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // State exists from WM_NCCREATE, sorted according to LBS_SORT; earlier messages, and windows
  // without state, go to DefWindowProc.
  if (msg == WM_NCCREATE) States().Create(hwnd, (WindowStyle(hwnd) & LBS_SORT) != 0);
  ListBoxState* s = States().Find(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wp, lp);
  // Messages the controls share are answered before this list's own.
  if (LRESULT r; CommonControlMessage(States(), *s, hwnd, msg, wp, lp, &r)) return r;
  switch (msg) {
    case WM_CREATE:
      // A combo box measures for its dropped list.
      s->item_height = MeasureItemHeight(hwnd, ODT_LISTBOX, OwnerDrawn(hwnd) && !(WindowStyle(hwnd) & WS_POPUP));
      FitToWholeItems(hwnd, *s);
      return 0;
    case WM_SETREDRAW:
      s->redraw = wp != 0;
      // Turning redraw back on invalidates with erase, to show changes made in the meantime.
      if (s->redraw) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_PAINT: {
      ControlPaint paint(hwnd, s->font);
      if (s->redraw) Paint(hwnd, *s, paint.get());
      return 0;
    }
    case WM_GETDLGCODE: return DialogCode(hwnd, lp);
    case WM_SETFOCUS: SetFocused(hwnd, *s, true); return 0;
    case WM_KILLFOCUS: SetFocused(hwnd, *s, false); return 0;
    case WM_KEYDOWN: return OnKeyDown(hwnd, *s, wp);
    case WM_LBUTTONDOWN: return OnButtonDown(hwnd, *s, PointOf(lp), false);
    case WM_LBUTTONDBLCLK: return OnButtonDown(hwnd, *s, PointOf(lp), true);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, *s, PointOf(lp));
    case WM_LBUTTONUP: return OnButtonUp(hwnd, *s, PointOf(lp));
    default: return HandleListMessage(hwnd, *s, msg, wp, lp);
  }
}
