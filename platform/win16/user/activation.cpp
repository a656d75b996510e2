// The active window, the focus and the mouse capture.
#include <algorithm>

#include "platform/win16/display/display_backend.h"
#include "platform/win16/user.h"
#include "platform/win16/user/activation.h"
#include "platform/win16/user/invalidation.h"
#include "platform/win16/user/window_store.h"

namespace {
// The active top-level window, the window with keyboard focus and the mouse capture, where 0 means
// none. ResetActivation clears all three together.
HWND g_active = 0;
HWND g_focus = 0;
HWND g_capture = 0;

// Puts the window's text in the display title, or blanks the title for a handle that no longer
// names a window. Does nothing when no display is active.
void ShowTitle(HWND top) {
  if (!HasActiveDisplay()) return;
  Window* w = LookupWindow(top);
  ActiveDisplay().SetTitle(w ? w->text.c_str() : "");
}

// The window to activate when `leaving` stops being active: its owner if it
// can take it, else the topmost visible and enabled top-level window.
HWND NextToActivate(HWND leaving) {
  // Skips the window that is leaving and any window being destroyed. Hidden or disabled windows
  // cannot take activation either.
  auto usable = [leaving](HWND h) {
    Window* w = LookupWindow(h);
    return w && h != leaving && !w->destroying && (w->style & WS_VISIBLE) &&
           !(w->style & WS_DISABLED);
  };
  Window* w = LookupWindow(leaving);
  if (w && usable(w->owner)) return w->owner;
  for (HWND h : TopLevelWindows())
    if (usable(h)) return h;
  return 0;
}

// rotate moves hwnd to the front and shifts the windows before it down by one, keeping their
// order: [a, b, c] with c gives [c, a, b]. A hwnd not in the list leaves the list alone.
void MoveToFront(std::vector<HWND>& list, HWND hwnd) {
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it != list.end()) std::rotate(list.begin(), it, it + 1);
}
}  // namespace

void RaiseWindow(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  std::vector<HWND>& list = SiblingList(*w);
  // Decided before the move, so only a window that was not already first gets repainted.
  bool moved = list.empty() || list.front() != hwnd;
  MoveToFront(list, hwnd);
  // Owned popups stay above their owner.
  if (!w->parent) {
    std::vector<HWND> owned;
    for (HWND h : list)
      if (Window* o = LookupWindow(h); o && o->owner == hwnd) owned.push_back(h);
    // Moved in reverse so the owned windows end up at the front in their earlier relative order,
    // above their owner.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) MoveToFront(list, *it);
  }
  if (moved && (w = LookupWindow(hwnd))) InvalidateWholeWindow(*w);
}

void ActivateTopLevel(HWND top, WORD how) {
  RaiseWindow(top);
  // The raise above happens even for the window already active; only the activation messages are
  // skipped.
  if (top == g_active) return;
  HWND previous = g_active;
  // g_active changes before any message goes out, so handlers that call GetActiveWindow already
  // see the new window.
  g_active = top;
  if (IsWindow(previous)) {
    SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
    SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(top, 0));
  }
  // Focus inside another top-level window is dropped, which sends that window WM_KILLFOCUS.
  if (g_focus && TopLevelOf(g_focus) != top) SetFocus(0);
  // Checked again because a handler of the deactivation messages may have activated some other
  // window meanwhile.
  if (top && g_active == top) {
    SendMessage(top, WM_NCACTIVATE, TRUE, 0);
    // The low word of lParam names the window that lost activation, or 0 once it is gone.
    // DefWindowProc answers WM_ACTIVATE by restoring the remembered focus.
    SendMessage(top, WM_ACTIVATE, how, MAKELPARAM(IsWindow(previous) ? previous : 0, 0));
  }
  ShowTitle(g_active);
}

void LeaveWindow(HWND hwnd) {
  // The capture is dropped without any message.
  if (g_capture && IsDescendantOf(g_capture, hwnd)) g_capture = 0;
  if (g_focus && IsDescendantOf(g_focus, hwnd)) SetFocus(0);
  if (g_active == hwnd) {
    HWND next = NextToActivate(hwnd);
    if (next) {
      ActivateTopLevel(next, WA_ACTIVE);
    } else {
      // No other window can take activation, so the leaving window is still told it lost
      // activation, with no successor named.
      g_active = 0;
      SendMessage(hwnd, WM_NCACTIVATE, FALSE, 0);
      SendMessage(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
    }
  }
}

void ResetActivation() { g_active = g_focus = g_capture = 0; }

void RememberFocus(HWND top, HWND child) {
  Window* w = LookupWindow(top);
  // Only a true descendant is remembered, never the top-level window itself.
  if (w && child != top && IsDescendantOf(child, top)) w->remembered_focus = child;
}

HWND RememberedFocus(HWND top) {
  Window* w = LookupWindow(top);
  if (!w) return 0;
  HWND child = w->remembered_focus;
  // The remembered child may since have been destroyed, hidden or disabled. Returning 0 then lets
  // the caller focus the top-level window instead.
  bool usable = child != top && IsDescendantOf(child, top) && IsWindowVisible(child) && IsWindowEnabled(child);
  return usable ? child : 0;
}

HWND SetActiveWindow(HWND hwnd) {
  HWND previous = g_active;
  HWND top = TopLevelOf(hwnd);
  if (top) ActivateTopLevel(top, WA_ACTIVE);
  return previous;
}

HWND GetActiveWindow() { return g_active; }

BOOL BringWindowToTop(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  if (LookupWindow(hwnd)->parent)
    RaiseWindow(hwnd);
  else
    ActivateTopLevel(hwnd, WA_ACTIVE);
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  HWND previous = g_focus;
  // A stale handle leaves the focus unchanged and returns 0.
  if (hwnd && !IsWindow(hwnd)) return 0;
  if (hwnd) {
    HWND top = TopLevelOf(hwnd);
    if (top != g_active) ActivateTopLevel(top, WA_ACTIVE);
    previous = g_focus;  // activation may have moved it
  }
  // Setting the same focus again sends no messages.
  if (hwnd == g_focus) return previous;
  // WM_KILLFOCUS goes out before g_focus changes, with wParam naming the window about to get
  // focus.
  if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, hwnd, 0);
  g_focus = hwnd;
  if (hwnd) {
    RememberFocus(TopLevelOf(hwnd), hwnd);
    SendMessage(hwnd, WM_SETFOCUS, IsWindow(previous) ? previous : 0, 0);
  }
  return previous;
}

HWND GetFocus() { return g_focus; }

HWND SetCapture(HWND hwnd) {
  HWND previous = g_capture;
  g_capture = IsWindow(hwnd) ? hwnd : 0;
  return previous;
}

void ReleaseCapture() { g_capture = 0; }

HWND GetCapture() { return g_capture; }
