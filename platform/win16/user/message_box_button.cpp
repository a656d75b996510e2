/*
 * Implements the message box's push-button window class, keeping its state in two window words:
 * whether it is the default button and whether it shows pressed. kSetDefaultButton sets the first
 * word and mouse messages set the second. Each change invalidates the window, and Paint redraws
 * from the words. A press captures the mouse, moves switch the pressed look by whether the cursor
 * is inside, and a release inside sends WM_COMMAND with BN_CLICKED to the parent.
 */
#include "platform/win16/user/message_box_button.h"

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"
#include "platform/win16/user/window_store.h"

namespace {
constexpr const char* kClassName = "VorpaMessageBoxButton";
// Window words: the default flag and the pressed flag.
constexpr int kDefaultWord = 0, kPressedWord = 2;

// Draws `width` one-pixel rings, each inset one pixel more than the last: top and left in `light`,
// bottom and right in `dark`. The dark strokes come last, so they win at the shared corners.
void Bevel(HDC hdc, RECT r, int width, COLORREF light, COLORREF dark) {
  for (int i = 0; i < width; ++i) {
    FillSolid(hdc, {r.left + i, r.top + i, r.right - i, r.top + i + 1}, light);
    FillSolid(hdc, {r.left + i, r.top + i, r.left + i + 1, r.bottom - i}, light);
    FillSolid(hdc, {r.left + i, r.bottom - i - 1, r.right - i, r.bottom - i}, dark);
    FillSolid(hdc, {r.right - i - 1, r.top + i, r.right - i, r.bottom - i}, dark);
  }
}

void Paint(HWND hwnd, HDC hdc) {
  RECT r;
  GetClientRect(hwnd, &r);
  bool is_default = GetWindowWord(hwnd, kDefaultWord) != 0;
  bool pressed = GetWindowWord(hwnd, kPressedWord) != 0;
  COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
  // The default button gets a 2-pixel black outline and the others 1, and the face shrinks by the
  // same amount.
  int border = is_default ? 2 : 1;
  // The black outline has its corner pixels cut, which rounds the button.
  FillSolid(hdc, {r.left + 1, r.top, r.right - 1, r.top + border}, black);
  FillSolid(hdc, {r.left + 1, r.bottom - border, r.right - 1, r.bottom}, black);
  FillSolid(hdc, {r.left, r.top + 1, r.left + border, r.bottom - 1}, black);
  FillSolid(hdc, {r.right - border, r.top + 1, r.right, r.bottom - 1}, black);
  RECT face{r.left + border, r.top + border, r.right - border, r.bottom - border};
  FillSolid(hdc, face, GetSysColor(COLOR_BTNFACE));
  // When pressed, only one shadow line shows at the top and left, because the dark side is drawn
  // in the face colour; the label below also shifts one pixel right and down.
  if (pressed)
    Bevel(hdc, face, 1, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
  else
    Bevel(hdc, face, 2, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  char label[32];
  GetWindowText(hwnd, label, sizeof label);
  RECT text = face;
  if (pressed) OffsetRect(&text, 1, 1);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
  DrawText(hdc, label, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (is_default) {
    // The focus follows the default button in a message box.
    RECT calc = text;
    DrawText(hdc, label, -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    int w = calc.right - calc.left, h = calc.bottom - calc.top;
    int cx = (text.left + text.right) / 2, cy = (text.top + text.bottom) / 2;
    // The focus rectangle is centred on the label's measured size, 3 pixels wider and 1 taller on
    // each side; e.g. a 20 x 13 label centred at (36, 12) gets (23, 5)-(49, 20).
    RECT focus{cx - w / 2 - 3, cy - h / 2 - 1, cx - w / 2 + w + 3, cy - h / 2 + h + 1};
    DrawFocusRect(hdc, &focus);
  }
}

void SetPressed(HWND hwnd, bool pressed) {
  // Only a real change of state repaints, so moves while captured don't invalidate on every
  // message.
  if ((GetWindowWord(hwnd, kPressedWord) != 0) == pressed) return;
  SetWindowWord(hwnd, kPressedWord, pressed);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// lParam holds client coordinates read as signed words, so a captured cursor to the left of or
// above the button gives negative values and counts as outside.
bool CursorInside(HWND hwnd, LPARAM lp) {
  RECT r;
  GetClientRect(hwnd, &r);
  return PtInRect(&r, POINT{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))});
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      Paint(hwnd, BeginPaint(hwnd, &ps));
      EndPaint(hwnd, &ps);
      return 0;
    }
    case kSetDefaultButton:
      SetWindowWord(hwnd, kDefaultWord, wp ? 1 : 0);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Capture keeps moves and the release coming to this button even after the cursor leaves it.
      SetCapture(hwnd);
      SetPressed(hwnd, true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == hwnd) SetPressed(hwnd, CursorInside(hwnd, lp));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() != hwnd) return 0;
      ReleaseCapture();
      SetPressed(hwnd, false);
      if (CursorInside(hwnd, lp))
        SendMessage(GetParent(hwnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                    MAKELPARAM(hwnd, BN_CLICKED));
      return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}
}  // namespace

const char* MessageBoxButtonClass() {
  if (!FindWindowClass(kClassName)) {
    WNDCLASS wc;
    wc.lpfnWndProc = ButtonProc;
    // Four extra bytes hold the two window words, at offsets 0 and 2.
    wc.cbWndExtra = 4;
    wc.lpszClassName = kClassName;
    RegisterClass(&wc);
  }
  return kClassName;
}
