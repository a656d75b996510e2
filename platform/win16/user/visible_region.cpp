/*
 * Computes the screen rectangles that a window or the desktop may draw on. VisibleRects cuts the
 * requested area to the screen and each ancestor's client area, then removes the windows above it
 * in each sibling list from the window up to the top level, and finally its visible children when
 * WS_CLIPCHILDREN is set. CutRect does each removal by splitting rectangles into pieces. The
 * results are non-overlapping screen rectangles, or an empty list when nothing is visible.
 */
#include "platform/win16/user/visible_region.h"

#include "platform/win16/constants.h"
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/user/window_store.h"

namespace {
RECT ScreenRect() {
  const Surface& s = ScreenSurface();
  return RECT{0, 0, s.width, s.height};
}

// Cuts away the visible windows of `list` that lie above `self` in it.
std::vector<RECT> CutWindowsAbove(std::vector<RECT> rects, const std::vector<HWND>& list,
                                  HWND self) {
  for (HWND h : list) {
    // Sibling lists run topmost first, so stopping at `self` leaves only the windows above it;
    // with `self` 0 nothing matches and every visible window in the list is cut.
    if (h == self) break;
    Window* w = LookupWindow(h);
    if (w && (w->style & WS_VISIBLE)) rects = CutRect(rects, WindowRectOnScreen(*w));
  }
  return rects;
}
}  // namespace

std::vector<RECT> CutRect(const std::vector<RECT>& from, const RECT& cut) {
  std::vector<RECT> out;
  for (const RECT& r : from) {
    RECT overlap;
    if (!IntersectRect(&overlap, &r, &cut)) {
      out.push_back(r);
      continue;
    }
    // Up to four pieces: the bands above and below, and left and right of the cut.
    if (r.top < overlap.top) out.push_back({r.left, r.top, r.right, overlap.top});
    if (overlap.bottom < r.bottom) out.push_back({r.left, overlap.bottom, r.right, r.bottom});
    if (r.left < overlap.left) out.push_back({r.left, overlap.top, overlap.left, overlap.bottom});
    if (overlap.right < r.right) out.push_back({overlap.right, overlap.top, r.right, overlap.bottom});
  }
  return out;
}

std::vector<RECT> VisibleRects(const Window& window, RECT area) {
  // A window that is hidden, or has a hidden ancestor, or has redraw switched off gets no
  // rectangles.
  if (!IsShownOnScreen(window) || window.no_redraw) return {};
  RECT screen = ScreenRect();
  if (!IntersectRect(&area, &area, &screen)) return {};
  for (Window* p = LookupWindow(window.parent); p; p = LookupWindow(p->parent)) {
    RECT client = ClientRectOnScreen(*p);
    if (!IntersectRect(&area, &area, &client)) return {};
  }
  std::vector<RECT> rects{area};
  // Each ancestor in turn is clipped by the siblings above it, so a window under a higher
  // top-level window loses that area too.
  for (const Window* w = &window; w; w = LookupWindow(w->parent)) {
    bool top_level = w->parent == 0;
    // Top-level windows always clip each other; children only when asked.
    if (top_level || (w->style & WS_CLIPSIBLINGS))
      rects = CutWindowsAbove(std::move(rects), SiblingList(*w), w->hwnd);
  }
  if (window.style & WS_CLIPCHILDREN) {
    for (HWND h : window.children) {
      Window* child = LookupWindow(h);
      if (child && (child->style & WS_VISIBLE)) rects = CutRect(rects, WindowRectOnScreen(*child));
    }
  }
  return rects;
}

// Passing 0 as `self` makes CutWindowsAbove remove every visible top-level window.
std::vector<RECT> DesktopVisibleRects(RECT area) {
  RECT screen = ScreenRect();
  if (!IntersectRect(&area, &area, &screen)) return {};
  return CutWindowsAbove({area}, TopLevelWindows(), 0);
}
