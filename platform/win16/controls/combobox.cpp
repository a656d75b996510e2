// COMBOBOX: the drop-down list kind (CBS_DROPDOWNLIST), drawn by the combo box
// or its owner. The items live in a list box in a popup window that drops
// below the selection field; the combo box forwards its CB_ messages to it.
#include <algorithm>
#include <string>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/controls/control_support.h"

namespace {

struct ComboState {
  HFONT font = 0;
  HWND list = 0;
  int item_height = 16;
  int dropped_height = 0;  // the whole height the template gives: field and list
  bool dropped = false;
  bool focused = false;
  int committed = -1;  // the selection the field shows and a dismissed list returns to
};

ControlStates<ComboState>& States() {
  static ControlStates<ComboState> states;
  return states;
}

constexpr int kFieldPadding = 6;  // border and spacing around the item in the field

// Either owner-draw style makes the parent draw the field through WM_DRAWITEM. OnCreate, however,
// passes only the fixed style on to the list.
bool OwnerDrawn(HWND hwnd) { return (WindowStyle(hwnd) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

// Falls back to 17 pixels when the system metric is zero or negative.
int ButtonWidth() {
  int width = GetSystemMetrics(SM_CXVSCROLL);
  return width > 0 ? width : 17;
}

RECT Client(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return client;
}

// The button is the right-hand strip of the client area, full height, as wide as a vertical scroll
// bar.
RECT ButtonRect(HWND hwnd) {
  RECT client = Client(hwnd);
  return RECT{client.right - ButtonWidth(), client.top, client.right, client.bottom};
}

// The item is inset 2 pixels from the client edges and stops 1 pixel short of the button. For
// example, a 100 by 22 client with a 17-pixel button gives {2, 2, 82, 20}.
RECT ItemRect(HWND hwnd) {
  RECT client = Client(hwnd);
  return RECT{client.left + 2, client.top + 2, ButtonRect(hwnd).left - 1, client.bottom - 2};
}

LRESULT ToList(const ComboState& s, UINT msg, WPARAM wp, LPARAM lp) { return SendMessage(s.list, msg, wp, lp); }

int Selection(const ComboState& s) { return static_cast<int>(ToList(s, LB_GETCURSEL, 0, 0)); }

// Draws the committed item, not the list's current selection. Without owner draw it fills the
// field itself and uses the highlight colours only when state has ODS_FOCUS. With owner draw it
// sends WM_DRAWITEM to the parent with the item rectangle.
void DrawFieldItem(HWND hwnd, const ComboState& s, HDC hdc, UINT action, UINT state) {
  int selection = s.committed;
  RECT rect = ItemRect(hwnd);
  if (!OwnerDrawn(hwnd)) {
    bool highlight = state & ODS_FOCUS;
    FillSysColor(hdc, rect, highlight ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    if (selection >= 0) {
      // The length plus one leaves room for the terminating zero that LB_GETTEXT writes; c_str()
      // stops at that zero.
      std::string text(static_cast<size_t>(ToList(s, LB_GETTEXTLEN, static_cast<WPARAM>(selection), 0)) + 1, '\0');
      ToList(s, LB_GETTEXT, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(text.data()));
      SetBkMode(hdc, TRANSPARENT);
      SetTextColor(hdc, GetSysColor(highlight ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      RECT area = rect;
      area.left += 2;
      DrawText(hdc, text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (highlight) DrawFocusRect(hdc, &rect);
    return;
  }
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_COMBOBOX;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  dis.itemID = static_cast<UINT>(selection);  // 0xFFFF when nothing is selected
  dis.itemAction = action;
  dis.itemState = state;
  dis.hwndItem = hwnd;
  dis.hDC = hdc;
  dis.rcItem = rect;
  dis.itemData = selection >= 0 ? static_cast<DWORD>(ToList(s, LB_GETITEMDATA, static_cast<WPARAM>(selection), 0)) : 0;
  SendMessage(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
}

// Windows 3.1's combo button: a raised box with a down arrow over a short bar.
void DrawDropButton(HDC hdc, const RECT& button, bool pressed) {
  // The 3-pixel strip taken off the bottom leaves room for the bar. Pressed, the arrow and the bar
  // computed from it both shift one pixel right and down.
  DrawRaisedBox(hdc, button, 1, pressed);
  RECT arrow = button;
  arrow.bottom -= 3;
  if (pressed) OffsetRect(&arrow, 1, 1);
  DrawArrow(hdc, arrow, false, RGB(0, 0, 0));
  // For a button {83,0,100,22}: the arrow rect is {83,0,100,19}, cx is 91 and bar_y is 9+4 = 13,
  // so the bar is {88,13,95,15}.
  int cx = (arrow.left + arrow.right) / 2;
  int bar_y = (arrow.top + arrow.bottom) / 2 + 4;
  FillSolid(hdc, RECT{cx - 3, bar_y, cx + 4, bar_y + 2}, RGB(0, 0, 0));
}

// Painted in layers. The black fill over the whole client is left as a 1-pixel outline once the
// field is filled inside it with the parent's edit brush; then come the button and the item. A
// focused owner-drawn field gets a second ODA_FOCUS call.
void Paint(HWND hwnd, const ComboState& s, HDC hdc) {
  RECT client = Client(hwnd);
  FillSolid(hdc, client, RGB(0, 0, 0));
  RECT field{client.left + 1, client.top + 1, ButtonRect(hwnd).left, client.bottom - 1};
  ControlColors colors(hwnd, hdc, CTLCOLOR_EDIT);
  FillRect(hdc, &field, colors.Brush());
  DrawDropButton(hdc, ButtonRect(hwnd), s.dropped);
  UINT state = s.focused ? ODS_SELECTED | ODS_FOCUS : 0;
  DrawFieldItem(hwnd, s, hdc, ODA_DRAWENTIRE, state);
  if (s.focused && OwnerDrawn(hwnd)) DrawFieldItem(hwnd, s, hdc, ODA_FOCUS, state);
}

// Invalidates without erasing and paints at once, since WM_ERASEBKGND is swallowed and Paint
// covers the whole client.
void RedrawField(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

// The list drops to the height the combo box was made with, in whole items,
// however few there are, as Windows 3.1 drops it.
void PlaceList(HWND hwnd, const ComboState& s) {
  RECT window;
  GetWindowRect(hwnd, &window);
  // The template height, minus the field's current height and the list's 2 border pixels, is
  // divided into whole items, with at least one row. For example, template 100, field 22 and items
  // of 16 give (100-22-2)/16 = 4 rows, a list 66 pixels tall.
  int rows = std::max(1, (s.dropped_height - (window.bottom - window.top) - 2) / s.item_height);
  MoveWindow(s.list, window.left, window.bottom, window.right - window.left, rows * s.item_height + 2, FALSE);
}

// CBN_DROPDOWN goes out before anything moves. The committed item is scrolled to the top, the list
// is shown without activation and is given the capture, so presses outside it reach the list. Does
// nothing when already dropped.
void Drop(HWND hwnd, ComboState& s) {
  if (s.dropped) return;
  NotifyParent(hwnd, CBN_DROPDOWN);
  s.dropped = true;
  PlaceList(hwnd, s);
  if (s.committed >= 0) ToList(s, LB_SETTOPINDEX, static_cast<WPARAM>(s.committed), 0);
  ShowWindow(s.list, SW_SHOWNA);
  UpdateWindow(s.list);
  SetCapture(s.list);
  RedrawField(hwnd);
}

// Closing with accept takes the item the list shows selected; otherwise the
// list goes back to the field's item.
void Close(HWND hwnd, ComboState& s, bool accept) {
  // dropped is cleared first, so a Close reached again while hiding or notifying returns at once.
  if (!s.dropped) return;
  s.dropped = false;
  if (GetCapture() == s.list) ReleaseCapture();
  ShowWindow(s.list, SW_HIDE);
  int chosen = Selection(s);
  // changed is worked out before committed is overwritten. Only an accepted new choice sends
  // CBN_SELCHANGE, and it comes after CBN_CLOSEUP.
  bool changed = accept && chosen != s.committed;
  if (accept) s.committed = chosen;
  else ToList(s, LB_SETCURSEL, static_cast<WPARAM>(s.committed), 0);
  RedrawField(hwnd);
  NotifyParent(hwnd, CBN_CLOSEUP);
  if (changed) NotifyParent(hwnd, CBN_SELCHANGE);
}

// LBN_SELCHANGE commits at once, so a later dismissal reverts to this new item rather than the one
// before it.
void OnListNotice(HWND hwnd, ComboState& s, WORD code) {
  if (code == kComboListPicked) {
    Close(hwnd, s, true);
  } else if (code == kComboListDismissed) {
    Close(hwnd, s, false);
  } else if (code == LBN_SELCHANGE) {  // keyboard selection, open or closed
    s.committed = Selection(s);
    RedrawField(hwnd);
    NotifyParent(hwnd, CBN_SELCHANGE);
  }
}

// Enter and Escape do nothing while closed. The movement keys reach the list whether it is dropped
// or not, so a closed combo box still steps through its items. All other keys are taken and
// ignored.
LRESULT OnKeyDown(HWND hwnd, ComboState& s, WPARAM vk, LPARAM lp) {
  switch (vk) {
    case VK_F4:
      if (s.dropped) Close(hwnd, s, true);
      else Drop(hwnd, s);
      return 0;
    case VK_RETURN: Close(hwnd, s, true); return 0;
    case VK_ESCAPE: Close(hwnd, s, false); return 0;
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT: return ToList(s, WM_KEYDOWN, vk, lp);
    default: return 0;
  }
}

// DLGC_WANTMESSAGE is asked for Enter and Escape only while dropped, so the dialog leaves them to
// close the list instead of acting on them itself. lp may be null.
UINT DialogCode(const ComboState& s, LPARAM lp) {
  UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  const MSG* msg = reinterpret_cast<const MSG*>(lp);
  if (s.dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
    code |= DLGC_WANTMESSAGE;
  return code;
}

// The template height is stored as dropped_height before the combo box shrinks to item height plus
// kFieldPadding. For example, a 16-pixel item turns a 100-pixel template into a 22-pixel field.
void OnCreate(HWND hwnd, ComboState& s) {
  s.item_height = MeasureItemHeight(hwnd, ODT_COMBOBOX, OwnerDrawn(hwnd));
  DWORD style = WindowStyle(hwnd);
  DWORD list_style = WS_POPUP | WS_BORDER | LBS_NOINTEGRALHEIGHT | (style & WS_VSCROLL) |
                     (style & CBS_OWNERDRAWFIXED ? LBS_OWNERDRAWFIXED : 0) |
                     (style & CBS_HASSTRINGS ? LBS_HASSTRINGS : 0) | (style & CBS_SORT ? LBS_SORT : 0);
  RECT window;
  GetWindowRect(hwnd, &window);
  s.dropped_height = window.bottom - window.top;
  s.list = CreateWindow(kComboListClass, "", list_style, 0, 0, window.right - window.left, s.item_height + 2,
                        hwnd, 0, static_cast<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE)), nullptr);
  ToList(s, LB_SETNOTIFYWINDOW, hwnd, 0);
  ToList(s, LB_SETITEMHEIGHT, 0, MAKELPARAM(static_cast<WORD>(s.item_height), 0));
  // GetWindowRect answers screen coordinates, but MoveWindow on a child needs the parent's client
  // coordinates, so the origin is converted to keep the control in place.
  POINT origin{window.left, window.top};
  ScreenToClient(GetParent(hwnd), &origin);
  MoveWindow(hwnd, origin.x, origin.y, window.right - window.left, s.item_height + kFieldPadding, FALSE);
}

// CB_ messages that have a list-box twin pass through with the same wParam and lParam. The rest
// are answered from the state here.
LRESULT ForwardToList(HWND hwnd, ComboState& s, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case CB_ADDSTRING: return ToList(s, LB_ADDSTRING, wp, lp);
    case CB_INSERTSTRING: return ToList(s, LB_INSERTSTRING, wp, lp);
    case CB_DELETESTRING: return ToList(s, LB_DELETESTRING, wp, lp);
    case CB_GETCOUNT: return ToList(s, LB_GETCOUNT, wp, lp);
    case CB_GETCURSEL: return ToList(s, LB_GETCURSEL, wp, lp);
    case CB_GETLBTEXT: return ToList(s, LB_GETTEXT, wp, lp);
    case CB_GETLBTEXTLEN: return ToList(s, LB_GETTEXTLEN, wp, lp);
    case CB_GETITEMDATA: return ToList(s, LB_GETITEMDATA, wp, lp);
    case CB_SETITEMDATA: return ToList(s, LB_SETITEMDATA, wp, lp);
    case CB_GETITEMHEIGHT: return s.item_height;
    case CB_GETDROPPEDSTATE: return s.dropped ? 1 : 0;
    // The list is placed first, so the rectangle is the dropped position even while the list is
    // hidden. lp must point at a RECT.
    case CB_GETDROPPEDCONTROLRECT:
      PlaceList(hwnd, s);
      GetWindowRect(s.list, reinterpret_cast<RECT*>(lp));
      return 1;
    case CB_SHOWDROPDOWN:
      if (wp) Drop(hwnd, s);
      else Close(hwnd, s, true);
      return 1;
    // committed is read back from the list rather than taken from wp, so it always matches what
    // the list accepted. No CBN_SELCHANGE is sent.
    case CB_SETCURSEL: {
      LRESULT r = ToList(s, LB_SETCURSEL, wp, lp);
      s.committed = Selection(s);
      RedrawField(hwnd);
      return r;
    }
    case CB_RESETCONTENT:
      ToList(s, LB_RESETCONTENT, 0, 0);
      s.committed = -1;
      RedrawField(hwnd);
      return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

// Messages before WM_NCCREATE makes the state, or after WM_NCDESTROY erases it, go to
// DefWindowProc.
LRESULT ComboBoxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) States().Create(hwnd);
  ComboState* s = States().Find(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wp, lp);
  if (msg == WM_SETFONT) ToList(*s, WM_SETFONT, wp, 0);  // the dropped list draws with the same font
  if (LRESULT r; CommonControlMessage(States(), *s, hwnd, msg, wp, lp, &r)) return r;
  switch (msg) {
    case WM_CREATE: OnCreate(hwnd, *s); return 0;
    case WM_DESTROY:
      if (s->list) DestroyWindow(s->list);
      s->list = 0;
      return 0;
    case WM_PAINT: {
      ControlPaint paint(hwnd, s->font);
      Paint(hwnd, *s, paint.get());
      return 0;
    }
    case WM_GETDLGCODE: return DialogCode(*s, lp);
    case WM_SETFOCUS:
      s->focused = true;
      RedrawField(hwnd);
      NotifyParent(hwnd, CBN_SETFOCUS);
      return 0;
    // The list is reverted and closed before focus goes, so losing focus never commits the list's
    // selection.
    case WM_KILLFOCUS:
      Close(hwnd, *s, false);
      s->focused = false;
      RedrawField(hwnd);
      NotifyParent(hwnd, CBN_KILLFOCUS);
      return 0;
    // A press anywhere on the control toggles the list. Closing this way reverts rather than
    // accepts.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (s->dropped) Close(hwnd, *s, false);
      else Drop(hwnd, *s);
      return 0;
    case WM_KEYDOWN: return OnKeyDown(hwnd, *s, wp, lp);
    // Alt+Up and Alt+Down toggle the list, accepting the list's selection when closing.
    case WM_SYSKEYDOWN:
      if (wp == VK_DOWN || wp == VK_UP) {
        if (s->dropped) Close(hwnd, *s, true);
        else Drop(hwnd, *s);
        return 0;
      }
      return DefWindowProc(hwnd, msg, wp, lp);
    case WM_COMMAND:
      // The list's handle is in the low word of lp and its code in the high word. Commands from
      // any other window are ignored.
      if (LOWORD(lp) == s->list) OnListNotice(hwnd, *s, HIWORD(lp));
      return 0;
    default: return ForwardToList(hwnd, *s, msg, wp, lp);
  }
}
