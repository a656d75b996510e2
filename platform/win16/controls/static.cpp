// STATIC: text labels. Left-aligned text wraps at word boundaries; '&' marks
// the mnemonic (underlined) unless SS_NOPREFIX asks for it literally.
#include <string>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/controls/control_support.h"

namespace {

struct StaticState {
  HFONT font = 0;
};

ControlStates<StaticState>& States() {
  static ControlStates<StaticState> states;
  return states;
}

UINT TextFormat(DWORD style) {
  UINT format = DT_WORDBREAK;
  switch (style & 0xF) {
    case SS_CENTER: format |= DT_CENTER; break;
    case SS_RIGHT: format |= DT_RIGHT; break;
    default: format |= DT_LEFT; break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  return format;
}

void Paint(HWND hwnd, HDC hdc) {
  RECT client;
  GetClientRect(hwnd, &client);
  ControlColors colors(hwnd, hdc, CTLCOLOR_STATIC);
  FillRect(hdc, &client, colors.Brush());
  std::string text = WindowTextOf(hwnd);
  if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(hdc, text.c_str(), -1, &client, TextFormat(WindowStyle(hwnd)));
}

}  // namespace

LRESULT StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) States().Create(hwnd);
  StaticState* s = States().Find(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wp, lp);
  if (LRESULT r; CommonControlMessage(States(), *s, hwnd, msg, wp, lp, &r)) return r;
  switch (msg) {
    case WM_PAINT: {
      ControlPaint paint(hwnd, s->font);
      Paint(hwnd, paint.get());
      return 0;
    }
    case WM_SETTEXT: {
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;  // clicks go to what lies beneath
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}
