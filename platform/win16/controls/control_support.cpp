/*
 * Small drawing, measuring and messaging helpers shared by the control procedures. Each works only
 * on the window or device context it is given, taking colours and fonts from what is selected into
 * the DC or answered by the parent. The only thing any of them holds is the fallback brush that a
 * ControlColors owns while it lives.
 */
#include "platform/win16/controls/control_support.h"

#include <algorithm>
#include <string_view>

DWORD WindowStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

void NotifyCommand(HWND target, HWND control, WORD code) {
  // The handle and code are packed in the 16-bit WM_COMMAND layout that ComboBoxWndProc unpacks
  // with LOWORD and HIWORD.
  SendMessage(target, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELPARAM(control, code));
}

void NotifyParent(HWND control, WORD code) { NotifyCommand(GetParent(control), control, code); }

void FillSysColor(HDC hdc, const RECT& rect, int sys_color) { FillSolid(hdc, rect, GetSysColor(sys_color)); }

ControlColors::ControlColors(HWND control, HDC hdc, WORD type) {
  // When the parent answers zero, the DC gets the window colours and this object makes and owns a
  // window-coloured brush, which Brush() then answers.
  brush_ = static_cast<HBRUSH>(SendMessage(GetParent(control), WM_CTLCOLOR, hdc, MAKELPARAM(control, type)));
  if (!brush_) {
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    fallback_ = std::make_unique<SolidBrush>(GetSysColor(COLOR_WINDOW));
  }
}

// Height comes from the high word of GetTextExtent and width from the low word.
int FontHeight(HDC hdc) { return HIWORD(GetTextExtent(hdc, "X", 1)); }
int TextWidth(HDC hdc, const char* text, int count) { return LOWORD(GetTextExtent(hdc, text, count)); }

// Puts a line break into every word where it would pass `width`, so that the
// word wrap breaks it there. A mnemonic's '&' takes no room.
std::string BreakLongWords(HDC hdc, std::string_view text, int width, bool prefixes) {
  std::string out;
  int run = 0;  // width of the word since its start or its last break
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\r' || text[i] == '\n') {
      run = 0;
      out += text[i];
      continue;
    }
    // With prefixes, "&x" is measured as x alone but copied whole, and i skips the second byte. A
    // trailing lone '&' is measured as itself.
    size_t raw = prefixes && text[i] == '&' && i + 1 < text.size() ? 2 : 1;  // "&x" shows as x
    int w = TextWidth(hdc, &text[i + raw - 1], 1);
    // A break needs at least one character already on the line, so a character wider than width
    // still goes in alone. With width 20 and 8-pixel characters, "abcd" becomes "ab\ncd".
    if (run > 0 && run + w > width) {
      out += '\n';
      run = 0;
    }
    run += w;
    out.append(text.substr(i, raw));
    i += raw - 1;
  }
  return out;
}

void DrawRaisedBox(HDC hdc, const RECT& rect, int bevel, bool pushed) {
  FillSolid(hdc, rect, RGB(0, 0, 0));
  RECT inner = rect;
  InflateRect(&inner, -1, -1);
  FillSysColor(hdc, inner, COLOR_BTNFACE);
  if (pushed) {
    FillSysColor(hdc, RECT{inner.left, inner.top, inner.right, inner.top + 1}, COLOR_BTNSHADOW);
    FillSysColor(hdc, RECT{inner.left, inner.top, inner.left + 1, inner.bottom}, COLOR_BTNSHADOW);
    return;
  }
  // Each bevel ring lies one pixel further in. The highlight top and left stop a pixel short, so
  // the shadow's bottom and right take the corners.
  for (int i = 0; i < bevel; ++i) {
    RECT r = inner;
    InflateRect(&r, -i, -i);
    FillSysColor(hdc, RECT{r.left, r.top, r.right - 1, r.top + 1}, COLOR_BTNHIGHLIGHT);
    FillSysColor(hdc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
    FillSysColor(hdc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, COLOR_BTNSHADOW);
    FillSysColor(hdc, RECT{r.right - 1, r.top, r.right, r.bottom}, COLOR_BTNSHADOW);
  }
}

void DrawArrow(HDC hdc, const RECT& rect, bool up, COLORREF color) {
  // half is a quarter of the smaller side, at least 1, and is the row count. In a 17 by 19 rect, 4
  // rows pointing down are 7, 5, 3 and 1 pixels wide.
  int half = std::max(1, std::min(rect.right - rect.left, rect.bottom - rect.top) / 4);
  int cx = (rect.left + rect.right) / 2;
  int top = (rect.top + rect.bottom - half) / 2;
  SolidBrush brush(color);
  for (int row = 0; row < half; ++row) {
    int w = up ? row : half - 1 - row;
    RECT line{cx - w, top + row, cx + w + 1, top + row + 1};
    FillRect(hdc, &line, brush.get());
  }
}

std::string WindowTextOf(HWND hwnd) {
  std::string text(static_cast<size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
  // GetWindowText answers the count copied without the zero, so resize drops the extra byte.
  text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

int MeasureItemHeight(HWND control, UINT ctl_type, bool owner_drawn) {
  HDC hdc = GetDC(control);
  int height = FontHeight(hdc);
  ReleaseDC(control, hdc);
  if (!owner_drawn) return height;
  MEASUREITEMSTRUCT mis;
  mis.CtlType = ctl_type;
  mis.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
  RECT client;
  GetClientRect(control, &client);
  mis.itemWidth = static_cast<UINT>(client.right);
  mis.itemHeight = static_cast<UINT>(height);
  SendMessage(GetParent(control), WM_MEASUREITEM, static_cast<WPARAM>(mis.CtlID), reinterpret_cast<LPARAM>(&mis));
  // The parent may change itemHeight; an answer of 0 becomes 1.
  return std::max<int>(1, mis.itemHeight);
}
