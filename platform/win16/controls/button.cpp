// BUTTON: push and default push buttons, auto check boxes, group boxes and
// owner-drawn buttons, in the Windows 3.1 look.
#include <string>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/controls/control_support.h"

namespace {

// Per-window state that painting and input handling both read; every change of look goes through
// Redraw or an invalidated repaint.
struct ButtonState {
  HFONT font = 0;
  bool pushed = false;    // drawn pressed: mouse held inside, or space held
  bool checked = false;
  bool focused = false;
  bool tracking = false;  // the mouse is captured since a press on the button
  bool space_down = false;
};

// State for every button window, created on WM_NCCREATE and looked up by handle in ButtonWndProc.
ControlStates<ButtonState>& States() {
  static ControlStates<ButtonState> states;
  return states;
}

// Pixel sizes: the check box square, the gap from the square to its label, and the caption's
// indent in a group box frame.
constexpr int kCheckBoxSize = 13;
constexpr int kCheckTextGap = 4;
constexpr int kGroupTextIndent = 8;

// The button kind is the low four bits of the window style; BM_SETSTYLE replaces only those bits.
DWORD Kind(HWND hwnd) { return WindowStyle(hwnd) & 0xF; }
bool IsCheckKind(DWORD kind) { return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX; }

// Builds the owner-draw request from the current state: pressed, focused and disabled become ODS
// flags, and the item rectangle is the whole client area. The parent receives the request with the
// control ID as wParam.
void SendDrawItem(HWND hwnd, const ButtonState& s, HDC hdc, UINT action) {
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  dis.itemAction = action;
  dis.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                  (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  dis.hwndItem = hwnd;
  dis.hDC = hdc;
  GetClientRect(hwnd, &dis.rcItem);
  SendMessage(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
}

// The text drawn in `area` with the given alignment; returns the rectangle it
// takes, for the focus rectangle.
RECT DrawLabel(HWND hwnd, HDC hdc, const std::string& text, RECT area, UINT align) {
  // The label is measured on a copy with DT_CALCRECT, then placed: always centred vertically, and
  // centred horizontally only for DT_CENTER. An area 0..80 wide with a 40-pixel label puts the
  // label at 20..60.
  RECT measured = area;
  DrawText(hdc, text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
  int w = measured.right - measured.left, h = measured.bottom - measured.top;
  int left = align == DT_CENTER ? (area.left + area.right - w) / 2 : area.left;
  int top = (area.top + area.bottom - h) / 2;
  RECT place{left, top, left + w, top + h};
  // A disabled button overrides whatever text color the caller set.
  if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(hdc, text.c_str(), -1, &place, DT_SINGLELINE | DT_LEFT);
  return place;
}

void DrawFocusAround(HDC hdc, RECT text, const RECT& client) {
  // Draws one pixel out from the label, clipped so the rectangle never leaves the client area.
  InflateRect(&text, 1, 1);
  IntersectRect(&text, &text, &client);
  DrawFocusRect(hdc, &text);
}

// A push button's focus rectangle leaves three pixels beside its label and
// one above and below, measured from the middle of the label's area.
void DrawPushButtonFocus(HDC hdc, const RECT& text, const RECT& area) {
  int w = text.right - text.left, h = text.bottom - text.top;
  // For example, with area 3..77 and a 40-pixel label, the centre is 40, the label starts at 20
  // and the focus rectangle spans 17..63.
  int left = (area.left + area.right) / 2 - w / 2, top = (area.top + area.bottom) / 2 - h / 2;
  RECT focus{left - 3, top - 1, left + w + 3, top + h + 1};
  IntersectRect(&focus, &focus, &area);
  DrawFocusRect(hdc, &focus);
}

void PaintPushButton(HWND hwnd, const ButtonState& s, HDC hdc, const RECT& client) {
  ControlColors colors(hwnd, hdc, CTLCOLOR_BTN);
  FillRect(hdc, &client, colors.Brush());
  RECT box = client;
  // The default push button gets an extra black outline, and the raised box is drawn one pixel
  // inside it.
  if (Kind(hwnd) == BS_DEFPUSHBUTTON) {
    FrameRect(hdc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&box, -1, -1);
  }
  DrawRaisedBox(hdc, box, 2, s.pushed);
  // Rounded look: the outline's corner pixels show the background.
  for (POINT corner : {POINT{client.left, client.top}, POINT{client.right - 1, client.top},
                       POINT{client.left, client.bottom - 1}, POINT{client.right - 1, client.bottom - 1}}) {
    RECT px{corner.x, corner.y, corner.x + 1, corner.y + 1};
    FillRect(hdc, &px, colors.Brush());
  }
  // The label area sits 3 pixels inside the bevel and shifts 2 down and right while pressed, so
  // the caption looks pushed in.
  RECT area = box;
  InflateRect(&area, -3, -3);
  if (s.pushed) OffsetRect(&area, 2, 2);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
  RECT text = DrawLabel(hwnd, hdc, WindowTextOf(hwnd), area, DT_CENTER);
  if (s.focused) DrawPushButtonFocus(hdc, text, area);
}

void PaintCheckBox(HWND hwnd, const ButtonState& s, HDC hdc, const RECT& client) {
  ControlColors colors(hwnd, hdc, CTLCOLOR_BTN);
  FillRect(hdc, &client, colors.Brush());
  // The 13-pixel square is centred vertically at the left edge.
  int top = (client.top + client.bottom - kCheckBoxSize) / 2;
  RECT box{client.left, top, client.left + kCheckBoxSize, top + kCheckBoxSize};
  FillSolid(hdc, box, RGB(0, 0, 0));
  RECT inside = box;
  // A pressed box keeps a 2-pixel black border instead of 1, with the window color inside.
  InflateRect(&inside, s.pushed ? -2 : -1, s.pushed ? -2 : -1);
  FillSysColor(hdc, inside, COLOR_WINDOW);
  if (s.checked) {
    SolidBrush ink(GetSysColor(COLOR_WINDOWTEXT));
    // The check is two diagonals of 9 single pixels. With the box at 0,0, one runs from (2,2) to
    // (10,10) and the other from (10,2) to (2,10).
    for (int i = 0; i < kCheckBoxSize - 4; ++i) {
      RECT down{box.left + 2 + i, box.top + 2 + i, box.left + 3 + i, box.top + 3 + i};
      RECT up{box.right - 3 - i, box.top + 2 + i, box.right - 2 - i, box.top + 3 + i};
      FillRect(hdc, &down, ink.get());
      FillRect(hdc, &up, ink.get());
    }
  }
  RECT area{box.right + kCheckTextGap, client.top, client.right, client.bottom};
  RECT text = DrawLabel(hwnd, hdc, WindowTextOf(hwnd), area, DT_LEFT);
  if (s.focused) DrawFocusAround(hdc, text, client);
}

// The frame is a black line whose top edge is broken by the caption. The inside
// is left alone: the controls the box surrounds are its siblings.
void PaintGroupBox(HWND hwnd, HDC hdc, const RECT& client) {
  ControlColors colors(hwnd, hdc, CTLCOLOR_BTN);
  std::string text = WindowTextOf(hwnd);
  RECT measured{0, 0, 0, 0};
  DrawText(hdc, text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
  // The top line runs through the middle of the caption's height, so the caption sits across it.
  int line_y = client.top + (measured.bottom - measured.top) / 2;
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  FillSolid(hdc, RECT{client.left, line_y, client.left + 1, client.bottom}, frame);
  FillSolid(hdc, RECT{client.right - 1, line_y, client.right, client.bottom}, frame);
  FillSolid(hdc, RECT{client.left, client.bottom - 1, client.right, client.bottom}, frame);
  int text_left = client.left + kGroupTextIndent;
  // The gap left in the top line is the caption's width plus 2 pixels.
  int text_right = text.empty() ? text_left : text_left + (measured.right - measured.left) + 2;
  FillSolid(hdc, RECT{client.left, line_y, text_left - 1, line_y + 1}, frame);
  FillSolid(hdc, RECT{text_right, line_y, client.right, line_y + 1}, frame);
  if (text.empty()) return;
  RECT label{text_left, client.top, text_right, client.top + (measured.bottom - measured.top)};
  // The gap is filled with the background first, then the text is drawn 1 pixel to the right
  // within it.
  FillRect(hdc, &label, colors.Brush());
  OffsetRect(&label, 1, 0);
  if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(hdc, text.c_str(), -1, &label, DT_SINGLELINE | DT_LEFT);
}

void Paint(HWND hwnd, const ButtonState& s, HDC hdc) {
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD kind = Kind(hwnd);
  // Every kind other than owner-drawn, group box and the two check box kinds is painted as a push
  // button.
  if (kind == BS_OWNERDRAW) SendDrawItem(hwnd, s, hdc, ODA_DRAWENTIRE);
  else if (kind == BS_GROUPBOX) PaintGroupBox(hwnd, hdc, client);
  else if (IsCheckKind(kind)) PaintCheckBox(hwnd, s, hdc, client);
  else PaintPushButton(hwnd, s, hdc, client);
}

// A change of look outside WM_PAINT: owner-drawn buttons get the narrow
// request for what changed, the others are repainted at once.
void Redraw(HWND hwnd, const ButtonState& s, UINT owner_draw_action) {
  // Hidden buttons are not drawn; the changed state still applies at the next WM_PAINT.
  if (!IsWindowVisible(hwnd)) return;
  if (Kind(hwnd) == BS_OWNERDRAW) {
    // Owner-drawn buttons get a device context from ControlDC with the button's font, and the
    // parent is asked to draw only what the action names.
    ControlDC dc(hwnd, s.font);
    SendDrawItem(hwnd, s, dc.get(), owner_draw_action);
    return;
  }
  // Invalidates without erasing, then calls UpdateWindow, so the new look is painted before this
  // returns.
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
  // An unchanged state draws nothing, so mouse moves inside a pressed button cause no repaints.
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  Redraw(hwnd, s, ODA_SELECT);
}

// Auto check boxes turn themselves over; every kind tells its parent. The
// parent may destroy the button in its answer, so nothing follows the notice.
void Click(HWND hwnd, ButtonState& s) {
  // A plain BS_CHECKBOX never changes its own check; it only sends BN_CLICKED.
  if (Kind(hwnd) == BS_AUTOCHECKBOX) {
    s.checked = !s.checked;
    Redraw(hwnd, s, ODA_DRAWENTIRE);
  }
  NotifyParent(hwnd, BN_CLICKED);
}

// Tells the dialog manager which buttons are push buttons and which one is the default; a group
// box answers as a static control.
UINT DialogCode(HWND hwnd) {
  switch (Kind(hwnd)) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

LRESULT OnMouse(HWND hwnd, ButtonState& s, UINT msg, LPARAM lp) {
  if (Kind(hwnd) == BS_GROUPBOX) return 0;
  // Coordinates are signed 16-bit, so while the mouse is captured a position left of or above the
  // button stays negative and falls outside client.
  POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  RECT client;
  GetClientRect(hwnd, &client);
  if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
    // Focus is taken first, then capture, so every later move and release arrives here even
    // outside the button.
    if (GetFocus() != hwnd) SetFocus(hwnd);
    SetCapture(hwnd);
    s.tracking = true;
    SetPushed(hwnd, s, true);
  } else if (msg == WM_MOUSEMOVE && s.tracking) {
    // Dragging out releases the pressed look, and dragging back in restores it.
    SetPushed(hwnd, s, PtInRect(&client, pt) != 0);
  } else if (msg == WM_LBUTTONUP && s.tracking) {
    s.tracking = false;
    ReleaseCapture();
    // Whether the release happened inside is read from pushed before it is cleared, so a press
    // dragged out and released outside clicks nothing.
    bool inside = s.pushed;
    SetPushed(hwnd, s, false);
    if (inside) Click(hwnd, s);
  }
  return 0;
}

LRESULT OnKey(HWND hwnd, ButtonState& s, UINT msg, WPARAM wp) {
  if (wp != VK_SPACE || Kind(hwnd) == BS_GROUPBOX) return 0;
  // space_down ignores auto-repeated key-downs, so holding space presses the button only once.
  if (msg == WM_KEYDOWN && !s.space_down) {
    s.space_down = true;
    SetPushed(hwnd, s, true);
  } else if (msg == WM_KEYUP && s.space_down) {
    s.space_down = false;
    // A press cancelled by losing focus already has pushed false, so its key-up does not click.
    bool pushed = s.pushed;
    SetPushed(hwnd, s, false);
    if (pushed) Click(hwnd, s);
  }
  return 0;
}

void OnFocus(HWND hwnd, ButtonState& s, bool focused) {
  s.focused = focused;
  // Losing focus abandons any press under way, by mouse or by space, without a click.
  if (!focused) {
    if (s.tracking) ReleaseCapture();
    s.tracking = s.space_down = false;
    s.pushed = false;
  }
  Redraw(hwnd, s, ODA_FOCUS);
}

}  // namespace

LRESULT ButtonWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // State exists from WM_NCCREATE on; a window without state gets only default handling.
  if (msg == WM_NCCREATE) States().Create(hwnd);
  ButtonState* s = States().Find(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wp, lp);
  // A message handled by CommonControlMessage returns its result and skips the switch below.
  if (LRESULT r; CommonControlMessage(States(), *s, hwnd, msg, wp, lp, &r)) return r;
  switch (msg) {
    case WM_PAINT: {
      ControlPaint paint(hwnd, s->font);
      Paint(hwnd, *s, paint.get());
      return 0;
    }
    case WM_SETTEXT: {
      // The default procedure stores the text; the button then repaints to show it.
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case WM_GETDLGCODE: return DialogCode(hwnd);
    case WM_NCHITTEST:  // the controls a group box surrounds get the clicks
      return Kind(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(hwnd, msg, wp, lp);
    case WM_SETFOCUS: OnFocus(hwnd, *s, true); return 0;
    case WM_KILLFOCUS: OnFocus(hwnd, *s, false); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: return OnMouse(hwnd, *s, msg, lp);
    case WM_KEYDOWN:
    case WM_KEYUP: return OnKey(hwnd, *s, msg, wp);
    case BM_CLICK: Click(hwnd, *s); return 0;
    case BM_GETCHECK: return s->checked ? 1 : 0;
    case BM_SETCHECK:
      // Any nonzero wParam checks the box; the button is redrawn only when the check actually
      // changes.
      if (s->checked != (wp != 0)) {
        s->checked = wp != 0;
        Redraw(hwnd, *s, ODA_DRAWENTIRE);
      }
      return 0;
    // State bits: 1 for checked, 4 for pressed, 8 for focused.
    case BM_GETSTATE: return (s->checked ? 1 : 0) | (s->pushed ? 4 : 0) | (s->focused ? 8 : 0);
    case BM_SETSTATE: SetPushed(hwnd, *s, wp != 0); return 0;
    case BM_SETSTYLE:
      // Only the kind bits change: the low four bits of wParam replace those of the style, and a
      // nonzero LOWORD(lParam) asks for a repaint.
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>((WindowStyle(hwnd) & ~DWORD{0xF}) | (wp & 0xF)));
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}
