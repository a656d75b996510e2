// DefWindowProc: what a window does with a message its procedure passes on.
#include <algorithm>
#include <cstring>

#include "platform/win16/display/display_backend.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/activation.h"
#include "platform/win16/user/input_router.h"
#include "platform/win16/user/nonclient.h"
#include "platform/win16/user/system_menu.h"
#include "platform/win16/user/window_store.h"

namespace {
// The coordinates are signed 16-bit words, so 0xFFFF in the low word gives x = -1 rather than
// 65535.
POINT UnpackPoint(LPARAM lp) {
  return POINT{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
}

// size counts the terminator, so at most size - 1 characters are copied and their count returned:
// with size 4 and text "Hello", the buffer gets "Hel" and the result is 3.
LRESULT CopyText(const Window& w, WPARAM size, LPARAM lp) {
  char* buffer = reinterpret_cast<char*>(lp);
  if (!buffer || size == 0) return 0;
  size_t n = std::min<size_t>(w.text.size(), size - 1);
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

void SetText(HWND hwnd, Window& w, LPARAM lp) {
  const char* text = reinterpret_cast<const char*>(lp);
  w.text = text ? text : "";
  // Repaints a visible caption so it shows the new text. When this window is active, the text is
  // also mirrored into the display title.
  if (HasCaption(w) && IsShownOnScreen(w)) PaintFrame(w);
  if (GetActiveWindow() == hwnd && HasActiveDisplay()) ActiveDisplay().SetTitle(w.text.c_str());
}

LRESULT EraseBackground(HWND hwnd, const Window& w, HDC hdc) {
  HBRUSH brush = w.window_class->background;
  // With no class background brush nothing is erased, and 0 tells the caller so.
  if (!brush) return 0;
  RECT client = ClientRectLocal(w);
  FillRect(hdc, &client, brush);
  return 1;
}

// The colours of a control without a parent that chooses them: the window
// colours of the default scheme, whose brushes are stock objects.
LRESULT DefaultControlColour(HDC hdc, WORD type) {
  SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  // Scroll bars get a light grey brush and every other control type gets white.
  return GetStockObject(type == CTLCOLOR_SCROLLBAR ? LTGRAY_BRUSH : WHITE_BRUSH);
}

// A close request from any child goes to its top-level window as SC_CLOSE.
void CloseTopLevel(HWND hwnd) { SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0); }
}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = LookupWindow(hwnd);
  // Messages to a handle that is no longer a window return 0.
  if (!w) return 0;
  switch (msg) {
    // TRUE lets window creation go on.
    case WM_NCCREATE: return TRUE;
    case WM_NCHITTEST: return FrameHitTest(*w, UnpackPoint(lp));
    case WM_NCPAINT: PaintFrame(*w); return 0;
    case WM_NCACTIVATE:
      w->caption_active = wp != 0;
      if (IsShownOnScreen(*w)) PaintFrame(*w);
      return TRUE;
    case WM_ACTIVATE:
      // On activation, focus moves to the remembered child, or else to the window itself, unless
      // focus is already inside the window.
      if (LOWORD(wp) != WA_INACTIVE && !IsDescendantOf(GetFocus(), hwnd)) {
        HWND child = RememberedFocus(hwnd);
        SetFocus(child ? child : hwnd);
      }
      return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return EraseBackground(hwnd, *w, wp);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT: SetText(hwnd, *w, lp); return TRUE;
    case WM_GETTEXT: return CopyText(*w, wp, lp);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    // A wParam of 0 turns redrawing off, and any other value turns it back on.
    case WM_SETREDRAW: w->no_redraw = wp == 0; return 0;
    // wParam is the control's device context, and the high word of lParam is the control type.
    case WM_CTLCOLOR: return DefaultControlColour(wp, HIWORD(lp));
    case WM_NCLBUTTONDOWN:
      if (wp == HTCAPTION) StartCaptionDrag(hwnd, UnpackPoint(lp));
      // A press on the system-menu box asks for the system menu as if by mouse, passing the click
      // point along.
      if (wp == HTSYSMENU) SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lp);
      return 0;
    case WM_NCLBUTTONDBLCLK:
      if (wp == HTSYSMENU) CloseTopLevel(hwnd);
      return 0;
    case WM_SYSKEYDOWN:
      // Bit 29 of lParam is set while Alt is held, so only Alt+F4 closes the top-level window.
      if (wp == VK_F4 && (lp & (1 << 29))) CloseTopLevel(hwnd);
      return 0;
    case WM_SYSCHAR:
      // Alt+Space opens the top-level window's system menu from the keyboard.
      if (wp == ' ') SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, ' ');
      return 0;
    case WM_SYSCOMMAND: return DefSystemCommand(hwnd, wp, lp);
    default: return 0;
  }
}
