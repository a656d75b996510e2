// Visibility and the enabled state.
#include "platform/win16/display/display_backend.h"
#include "platform/win16/user.h"
#include "platform/win16/user/activation.h"
#include "platform/win16/user/invalidation.h"
#include "platform/win16/user/window_store.h"

namespace {
void Hide(HWND hwnd) {
  SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  bool was_on_screen = IsShownOnScreen(*w);
  RECT area = WindowRectOnScreen(*w);
  w->style &= ~WS_VISIBLE;
  LeaveWindow(hwnd);
  if (was_on_screen && (w = LookupWindow(hwnd))) ExposeScreenArea(w->parent, area);
}

bool AnyTopLevelShown() {
  for (HWND h : TopLevelWindows())
    if (Window* w = LookupWindow(h); w && (w->style & WS_VISIBLE)) return true;
  return false;
}

void Show(HWND hwnd, int cmd) {
  SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  // The screen holds nothing of ours before the first window shows (a fresh
  // one is black): the desktop comes first, whole.
  if (!w->parent && !AnyTopLevelShown()) PaintWholeDesktop();
  w->style |= WS_VISIBLE;
  InvalidateWholeWindow(*w);
  if (w->parent) return;
  // The first top-level window on screen needs a display; without one the
  // program ends here with its message.
  ActiveDisplay();
  bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && !(w->style & WS_DISABLED);
  if (activate) ActivateTopLevel(hwnd, WA_ACTIVE);
}
}  // namespace

BOOL IsWindow(HWND hwnd) { return LookupWindow(hwnd) != nullptr; }

BOOL ShowWindow(HWND hwnd, int cmd) {
  Window* w = LookupWindow(hwnd);
  if (!w) return FALSE;
  bool was_visible = (w->style & WS_VISIBLE) != 0;
  if (cmd == SW_HIDE) {
    if (was_visible) Hide(hwnd);
  } else if (!was_visible) {
    Show(hwnd, cmd);
  } else if (!w->parent && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE) {
    ActivateTopLevel(hwnd, WA_ACTIVE);
  }
  return was_visible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  return w && IsShownOnScreen(*w) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = LookupWindow(hwnd);
  if (!w) return FALSE;
  bool was_disabled = (w->style & WS_DISABLED) != 0;
  if (was_disabled == !enable) return was_disabled ? TRUE : FALSE;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    // A disabled window takes no input, so it cannot keep the focus or the mouse.
    if (GetFocus() && IsDescendantOf(GetFocus(), hwnd)) SetFocus(0);
    if (GetCapture() && IsDescendantOf(GetCapture(), hwnd)) ReleaseCapture();
  }
  SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}
