// EDIT: a single-line entry field with caret, keyboard and mouse selection.
// Without ES_AUTOHSCROLL the field holds only as much text as fits its width
// and refuses (with a beep) a character that would not fit.
#include <string>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/controls/control_support.h"
#include "platform/win16/controls/edit_text.h"

namespace {

// text holds the string with its caret and anchor; first_visible only moves when ES_AUTOHSCROLL is
// set.
struct EditState {
  HFONT font = 0;
  EditText text;
  bool focused = false;
  bool selecting = false;  // mouse held since a press in the field
  int limit = 0;           // EM_LIMITTEXT; 0 for none
  int first_visible = 0;   // first character shown (scrolled fields only)
};

ControlStates<EditState>& States() {
  static ControlStates<EditState> states;
  return states;
}

constexpr int kMargin = 2;

bool Scrolls(HWND hwnd) { return (WindowStyle(hwnd) & ES_AUTOHSCROLL) != 0; }

int ClientWidth(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return client.right - client.left;
}

// Empty or reversed ranges measure 0, so a position at or before first_visible gives x = kMargin.
int WidthOf(HDC hdc, const std::string& text, int from, int to) {
  return to <= from ? 0 : TextWidth(hdc, text.c_str() + from, to - from);
}

int XOf(HDC hdc, const EditState& s, int position) {
  return kMargin + WidthOf(hdc, s.text.Text(), s.first_visible, position);
}

// The character boundary nearest to x.
int PositionAt(HDC hdc, const EditState& s, int x) {
  const std::string& text = s.text.Text();
  int position = s.first_visible;
  while (position < static_cast<int>(text.size())) {
    int left = XOf(hdc, s, position), right = XOf(hdc, s, position + 1);
    if (x < (left + right) / 2) break;
    ++position;
  }
  return position;
}

// Scrolls left straight to the caret. Scrolls right one character at a time until the caret's x is
// within the right margin, so with a client width of 100 the caret ends at x 98 or less.
void KeepCaretVisible(HWND hwnd, HDC hdc, EditState& s) {
  if (!Scrolls(hwnd)) return;
  if (s.text.Caret() < s.first_visible) s.first_visible = s.text.Caret();
  while (XOf(hdc, s, s.text.Caret()) > ClientWidth(hwnd) - kMargin && s.first_visible < s.text.Caret())
    ++s.first_visible;
}

// The ControlDC is scoped so its DC is released before the repaint.
void Refresh(HWND hwnd, EditState& s) {
  {
    ControlDC dc(hwnd, s.font);
    KeepCaretVisible(hwnd, dc.get(), s);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

// The window manager's copy of the text follows every change, so that
// GetWindowText answers what the field shows.
void TextChanged(HWND hwnd, EditState& s) {
  // Calling DefWindowProc directly keeps the message away from EditWndProc's WM_SETTEXT, which
  // would reset the caret and scroll to 0.
  DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.Text().c_str()));
  Refresh(hwnd, s);
  NotifyParent(hwnd, EN_CHANGE);
}

// Text is drawn once in normal colours. When focused, the selection is drawn over it on a
// highlight band, followed by a 1-pixel caret. Text is vertically centred, and a disabled field
// uses grey text.
void Paint(HWND hwnd, const EditState& s, HDC hdc) {
  RECT client;
  GetClientRect(hwnd, &client);
  ControlColors colors(hwnd, hdc, CTLCOLOR_EDIT);
  FillRect(hdc, &client, colors.Brush());
  SetBkMode(hdc, TRANSPARENT);
  if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  const std::string& text = s.text.Text();
  int height = FontHeight(hdc);
  int top = (client.bottom - height) / 2;
  int shown = static_cast<int>(text.size()) - s.first_visible;
  TextOut(hdc, kMargin, top, text.c_str() + s.first_visible, shown);
  if (!s.focused) return;
  if (s.text.HasSelection()) {
    // The band starts no earlier than first_visible, since text scrolled out to the left has no x.
    int from = std::max(s.text.SelectionStart(), s.first_visible);
    int to = s.text.SelectionEnd();
    RECT band{XOf(hdc, s, from), top, XOf(hdc, s, to), top + height};
    FillSysColor(hdc, band, COLOR_HIGHLIGHT);
    SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    TextOut(hdc, band.left, top, text.c_str() + from, to - from);
  }
  int caret_x = XOf(hdc, s, s.text.Caret());
  FillSysColor(hdc, RECT{caret_x, top, caret_x + 1, top + height}, COLOR_WINDOWTEXT);
}

// The candidate, the text with the selection replaced, must be within the limit and, unless the
// field scrolls, within the width less both margins. Otherwise nothing changes and it beeps.
void InsertText(HWND hwnd, EditState& s, const std::string& typed) {
  ControlDC dc(hwnd, s.font);
  HDC hdc = dc.get();
  int room = ClientWidth(hwnd) - 2 * kMargin;
  bool scrolls = Scrolls(hwnd);
  int limit = s.limit;
  auto fits = [&](const std::string& candidate) {
    if (limit > 0 && static_cast<int>(candidate.size()) > limit) return false;
    return scrolls || WidthOf(hdc, candidate, 0, static_cast<int>(candidate.size())) <= room;
  };
  if (!s.text.ReplaceSelection(typed, fits)) {
    MessageBeep(0);
    return;
  }
  TextChanged(hwnd, s);
}

// Only a space ends a word; punctuation belongs to it.
bool IsWordChar(char c) { return c != ' '; }

// Grows from position to the nearest spaces or text ends. In "ab cd", position 4 selects 3 to 5;
// between two spaces nothing is selected.
void SelectWordAt(EditState& s, int position) {
  const std::string& text = s.text.Text();
  int from = position, to = position;
  while (from > 0 && IsWordChar(text[static_cast<size_t>(from - 1)])) --from;
  while (to < static_cast<int>(text.size()) && IsWordChar(text[static_cast<size_t>(to)])) ++to;
  s.text.Select(from, to);
}

// Without Shift, Left and Right collapse a selection to its start or end; with Shift they extend
// from the anchor. Out-of-range positions are clamped by EditText.
LRESULT OnKeyDown(HWND hwnd, EditState& s, WPARAM vk) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  int end = static_cast<int>(s.text.Text().size());
  switch (vk) {
    case VK_LEFT:
      s.text.MoveCaret(!shift && s.text.HasSelection() ? s.text.SelectionStart() : s.text.Caret() - 1, shift);
      break;
    case VK_RIGHT:
      s.text.MoveCaret(!shift && s.text.HasSelection() ? s.text.SelectionEnd() : s.text.Caret() + 1, shift);
      break;
    case VK_HOME: s.text.MoveCaret(0, shift); break;
    case VK_END: s.text.MoveCaret(end, shift); break;
    case VK_DELETE:
      if (s.text.DeleteForward()) TextChanged(hwnd, s);
      return 0;
    default: return 0;
  }
  Refresh(hwnd, s);
  return 0;
}

// Control characters other than Backspace are dropped, and each printable character is inserted on
// its own.
LRESULT OnChar(HWND hwnd, EditState& s, WPARAM ch) {
  if (ch == VK_BACK) {
    if (s.text.DeleteBackward()) TextChanged(hwnd, s);
  } else if (ch >= 0x20) {
    InsertText(hwnd, s, std::string(1, static_cast<char>(ch)));
  }
  return 0;
}

// x is the signed low word, so a drag left of the window still maps to first_visible. A press
// captures and sets selecting; moves extend only while selecting; release ends it.
LRESULT OnMouse(HWND hwnd, EditState& s, UINT msg, WPARAM wp, LPARAM lp) {
  int x = static_cast<int16_t>(LOWORD(lp));
  if (msg == WM_LBUTTONUP) {
    if (s.selecting) ReleaseCapture();
    s.selecting = false;
    return 0;
  }
  if (msg == WM_MOUSEMOVE && !s.selecting) return 0;
  if (msg != WM_MOUSEMOVE && GetFocus() != hwnd) SetFocus(hwnd);
  int position;
  {
    ControlDC dc(hwnd, s.font);
    position = PositionAt(dc.get(), s, x);
  }
  if (msg == WM_LBUTTONDBLCLK) {
    SelectWordAt(s, position);
  } else {
    s.text.MoveCaret(position, msg == WM_MOUSEMOVE || (wp & MK_SHIFT));
    if (msg == WM_LBUTTONDOWN) {
      SetCapture(hwnd);
      s.selecting = true;
    }
  }
  Refresh(hwnd, s);
  return 0;
}

LRESULT OnSetSel(HWND hwnd, EditState& s, LPARAM lp) {
  int end = static_cast<int>(s.text.Text().size());
  // 0xFFFF in either word means the end of the text. The low word is the anchor and the high word
  // the caret.
  auto position = [end](WORD v) { return v == 0xFFFF ? end : static_cast<int>(v); };
  s.text.Select(position(LOWORD(lp)), position(HIWORD(lp)));
  Refresh(hwnd, s);
  return 1;
}

// Caret and selection show only when focused, hence the repaint.
void OnFocus(HWND hwnd, EditState& s, bool focused) {
  s.focused = focused;
  Refresh(hwnd, s);
  NotifyParent(hwnd, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

}  // namespace

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) States().Create(hwnd);
  EditState* s = States().Find(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wp, lp);
  if (LRESULT r; CommonControlMessage(States(), *s, hwnd, msg, wp, lp, &r)) return r;
  switch (msg) {
    case WM_CREATE: s->text.SetText(WindowTextOf(hwnd)); return 0;
    case WM_PAINT: {
      ControlPaint paint(hwnd, s->font);
      Paint(hwnd, *s, paint.get());
      return 0;
    }
    // EditText::SetText puts caret and anchor at 0 and the scroll restarts. No EN_CHANGE is sent,
    // and a null lp gives empty text.
    case WM_SETTEXT: {
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      s->text.SetText(lp ? reinterpret_cast<const char*>(lp) : "");
      s->first_visible = 0;
      Refresh(hwnd, *s);
      return r;
    }
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS: OnFocus(hwnd, *s, true); return 0;
    case WM_KILLFOCUS: OnFocus(hwnd, *s, false); return 0;
    case WM_KEYDOWN: return OnKeyDown(hwnd, *s, wp);
    case WM_CHAR: return OnChar(hwnd, *s, wp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: return OnMouse(hwnd, *s, msg, wp, lp);
    case EM_GETSEL: return MAKELONG(static_cast<WORD>(s->text.SelectionStart()), static_cast<WORD>(s->text.SelectionEnd()));
    case EM_SETSEL: return OnSetSel(hwnd, *s, lp);
    // 0 removes the limit, since the fits test treats 0 as none.
    case EM_LIMITTEXT: s->limit = wp; return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}
