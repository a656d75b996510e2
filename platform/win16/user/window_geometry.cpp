// Where windows are: moving them and converting between coordinate systems.
#include <algorithm>

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/invalidation.h"
#include "platform/win16/user/window_store.h"

// The repaint flag is ignored, and negative sizes are clamped to 0.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  Window* w = LookupWindow(hwnd);
  if (!w) return FALSE;
  // Both old rectangles are taken before `rect` changes, to expose the old place and to compare
  // the client size.
  RECT old_screen = WindowRectOnScreen(*w);
  RECT old_client = ClientRectLocal(*w);
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // The new place is always repainted: there is no copy of the old pixels to move.
  if (IsShownOnScreen(*w)) {
    // The old area is exposed through the parent, or through the desktop for a top-level window
    // whose parent is 0.
    ExposeScreenArea(w->parent, old_screen);
    InvalidateWholeWindow(*w);
  }
  RECT client = ClientRectLocal(*w);
  // WM_MOVE is sent on every call, even when nothing moved, with x and y truncated to 16 bits
  // each.
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  // WM_SIZE goes out only when the client width or height changed.
  if (client.right != old_client.right || client.bottom != old_client.bottom)
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  return TRUE;
}

void GetWindowRect(HWND hwnd, RECT* rect) {
  // An unknown handle yields an all-zero rectangle.
  Window* w = LookupWindow(hwnd);
  *rect = w ? WindowRectOnScreen(*w) : RECT{};
}

void GetClientRect(HWND hwnd, RECT* rect) {
  Window* w = LookupWindow(hwnd);
  *rect = w ? ClientRectLocal(*w) : RECT{};
}

// Unknown handles leave the point untouched; client coordinates count from the client area's
// top-left corner on screen.
void ClientToScreen(HWND hwnd, POINT* pt) {
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  RECT client = ClientRectOnScreen(*w);
  pt->x += client.left;
  pt->y += client.top;
}

void ScreenToClient(HWND hwnd, POINT* pt) {
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  RECT client = ClientRectOnScreen(*w);
  pt->x -= client.left;
  pt->y -= client.top;
}
