/*
 * Finds the window under a screen point in two steps: the first visible top-level window in
 * TopLevelWindows order that contains the point, then the deepest visible, enabled child whose
 * frame contains it.
 */
#include "platform/win16/user/hit_test.h"

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/window_store.h"

HWND TopLevelWindowAt(POINT pt) {
  for (HWND h : TopLevelWindows()) {
    Window* w = LookupWindow(h);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    RECT r = WindowRectOnScreen(*w);
    if (PtInRect(&r, pt)) return h;
  }
  return 0;
}

HWND DeepestWindowAt(HWND top, POINT pt) {
  Window* w = LookupWindow(top);
  if (!w) return 0;
  RECT client = ClientRectOnScreen(*w);
  // A point on the window's frame or caption is not searched among the children; the window itself
  // is the answer.
  if (!PtInRect(&client, pt)) return top;
  for (HWND h : w->children) {
    Window* child = LookupWindow(h);
    if (!child || !(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)) continue;
    RECT r = WindowRectOnScreen(*child);
    if (!PtInRect(&r, pt)) continue;
    if (SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y))) ==
        HTTRANSPARENT)
      continue;
    // The first matching child in `children` order wins and the search continues inside it, so
    // later siblings are never tried.
    return DeepestWindowAt(h, pt);
  }
  return top;
}

HWND WindowFromPoint(POINT pt) { return DeepestWindowAt(TopLevelWindowAt(pt), pt); }
