#pragma once
// What every control class shares: per-window state, notifications to the
// parent, device contexts with the control's font, the colours the parent
// chooses through WM_CTLCOLOR, and the Windows 3.1 raised box.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/gdi_guards.h"
#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"

// The state of each window of one control class, made at WM_NCCREATE and
// dropped at WM_NCDESTROY.
template <typename State>
class ControlStates {
 public:
  State* Find(HWND hwnd) {
    auto it = states_.find(hwnd);
    return it == states_.end() ? nullptr : it->second.get();
  }
  template <typename... Args>
  State& Create(HWND hwnd, Args&&... args) {
    return *(states_[hwnd] = std::make_unique<State>(std::forward<Args>(args)...));
  }
  void Erase(HWND hwnd) { states_.erase(hwnd); }

 private:
  std::unordered_map<HWND, std::unique_ptr<State>> states_;
};

DWORD WindowStyle(HWND hwnd);
// WM_COMMAND to `target`: the control's id, its window and the notification code.
void NotifyCommand(HWND target, HWND control, WORD code);
void NotifyParent(HWND control, WORD code);

void FillSysColor(HDC hdc, const RECT& rect, int sys_color);

// A DC on the control for drawing outside WM_PAINT, with the control's font.
class ControlDC {
 public:
  ControlDC(HWND hwnd, HFONT font) : dc_(hwnd), font_(dc_.get(), font) {}
  HDC get() const { return dc_.get(); }

 private:
  WindowDC dc_;
  Selection font_;
};

// BeginPaint/EndPaint with the control's font selected.
class ControlPaint {
 public:
  ControlPaint(HWND hwnd, HFONT font) : hwnd_(hwnd), hdc_(BeginPaint(hwnd, &ps_)), font_(hdc_, font) {}
  ~ControlPaint() { EndPaint(hwnd_, &ps_); }
  ControlPaint(const ControlPaint&) = delete;
  ControlPaint& operator=(const ControlPaint&) = delete;
  HDC get() const { return hdc_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_;
  HDC hdc_;
  Selection font_;
};

// Asks the parent for the control's colours (WM_CTLCOLOR with the DC and the
// control type). The parent sets the DC's colours and answers a brush; when it
// answers none, the window colours are used, as the default window procedure does.
class ControlColors {
 public:
  ControlColors(HWND control, HDC hdc, WORD type);
  HBRUSH Brush() const { return brush_ ? brush_ : fallback_->get(); }

 private:
  HBRUSH brush_ = 0;
  std::unique_ptr<SolidBrush> fallback_;
};

int FontHeight(HDC hdc);
int TextWidth(HDC hdc, const char* text, int count);
// Puts a line break into every word where it would pass `width`, so that a
// word wrap breaks it there and every character shows; with `prefixes` a
// mnemonic's '&' takes no room. Measures with the font selected into `hdc`.
std::string BreakLongWords(HDC hdc, std::string_view text, int width, bool prefixes);

// The Windows 3.1 raised box of push buttons and scroll bar parts: a black
// outline, a white and grey bevel `bevel` pixels thick and the button face.
// Pushed, the bevel becomes a single grey line at the top and left.
void DrawRaisedBox(HDC hdc, const RECT& rect, int bevel, bool pushed);
// A small filled triangle pointing up or down, centred in rect.
void DrawArrow(HDC hdc, const RECT& rect, bool up, COLORREF color);

std::string WindowTextOf(HWND hwnd);

// The default item height of a list is that of the font a control has when it
// is made, the system font; an owner-drawn list then asks its owner with
// WM_MEASUREITEM, which may change it.
int MeasureItemHeight(HWND control, UINT ctl_type, bool owner_drawn);

// The part of every control's procedure that is the same for all: the end of
// its state, its font, and painting all it shows (no separate erasing).
// Returns true with *result set when it took the message.
template <typename State>
bool CommonControlMessage(ControlStates<State>& states, State& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                          LRESULT* result) {
  *result = 0;
  switch (msg) {
    case WM_NCDESTROY:
      states.Erase(hwnd);
      *result = DefWindowProc(hwnd, msg, wp, lp);
      return true;
    case WM_SETFONT:
      s.font = wp;
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
      return true;
    case WM_GETFONT: *result = s.font; return true;
    case WM_ERASEBKGND: *result = 1; return true;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return true;
    default: return false;
  }
}
