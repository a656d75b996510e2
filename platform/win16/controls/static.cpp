// STATIC: text labels and icons. Text wraps at word boundaries; '&' marks the
// mnemonic (underlined) unless SS_NOPREFIX asks for it literally. A label
// shows whole characters only: a word wider than the label (a long path)
// breaks where it reaches the edge, and a line the label's height cannot hold
// is left out. An SS_ICON static shows the icon its text names at its top
// left corner.
#include <algorithm>
#include <string>
#include <string_view>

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
  DWORD style = WindowStyle(hwnd);
  if ((style & 0xF) == SS_ICON) {
    DrawIcon(hdc, 0, 0, LoadIcon(0, WindowTextOf(hwnd).c_str()));
    return;
  }
  if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  std::string text = BreakLongWords(hdc, WindowTextOf(hwnd), client.right, !(style & SS_NOPREFIX));
  RECT lines = client;
  int line_height = FontHeight(hdc);
  if (client.bottom >= line_height) lines.bottom = client.bottom / line_height * line_height;
  DrawText(hdc, text.c_str(), -1, &lines, TextFormat(style));
}

// Whether the text lays out as one line from the left edge: no line break or
// mnemonic in it, and narrow enough that no word wraps.
bool OneLeftLine(HDC hdc, DWORD style, const std::string& text, int width) {
  if ((style & 0xF) != SS_LEFT) return false;
  for (char c : text)
    if (static_cast<unsigned char>(c) < ' ' || (c == '&' && !(style & SS_NOPREFIX))) return false;
  return TextWidth(hdc, text.data(), static_cast<int>(text.size())) <= width;
}

// A new text repaints the label from its first changed character to the end
// of the longer text: a label showing one file name after another keeps the
// common start of the names and the background past them, pixel for pixel as
// a full repaint would draw them.
void InvalidateChangedText(HWND hwnd, HFONT font, const std::string& before) {
  const std::string after = WindowTextOf(hwnd);
  RECT changed;
  GetClientRect(hwnd, &changed);
  ControlDC dc(hwnd, font);
  const DWORD style = WindowStyle(hwnd);
  if (OneLeftLine(dc.get(), style, before, changed.right) && OneLeftLine(dc.get(), style, after, changed.right)) {
    size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    changed.left = TextWidth(dc.get(), after.data(), static_cast<int>(same));
    changed.right = std::max(TextWidth(dc.get(), before.data(), static_cast<int>(before.size())),
                             TextWidth(dc.get(), after.data(), static_cast<int>(after.size())));
    changed.bottom = std::min<int>(changed.bottom, FontHeight(dc.get()));
  }
  InvalidateRect(hwnd, &changed, FALSE);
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
      const std::string before = WindowTextOf(hwnd);
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      InvalidateChangedText(hwnd, s->font, before);
      return r;
    }
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;  // clicks go to what lies beneath
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}
