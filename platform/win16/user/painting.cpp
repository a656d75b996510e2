// Invalidation, WM_PAINT and the DCs programs draw with.
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/invalidation.h"
#include "platform/win16/user/scoped_gdi.h"
#include "platform/win16/user/visible_region.h"
#include "platform/win16/user/window_store.h"

namespace {
// Turns client coordinates of `w` into screen coordinates, the inverse of ToClient.
RECT ToScreen(const Window& w, RECT r) {
  RECT client = ClientRectOnScreen(w);
  OffsetRect(&r, client.left, client.top);
  return r;
}

// Screen rectangle -> client coordinates of `w`.
RECT ToClient(const Window& w, RECT r) {
  RECT client = ClientRectOnScreen(w);
  OffsetRect(&r, -client.left, -client.top);
  return r;
}

HDC ClientDC(const Window& w, RECT clip_screen) {
  RECT client = ClientRectOnScreen(w);
  RECT area;
  // A clip that misses the client area gives an empty area rather than leaving `area` unset.
  if (!IntersectRect(&area, &client, &clip_screen)) area = RECT{};
  return CreateScreenDC({client.left, client.top}, VisibleRects(w, area));
}

// Hidden windows, windows with redraw suppressed and windows being destroyed collect no update, so
// nothing is queued for them.
bool CanBeInvalid(const Window& w) { return IsShownOnScreen(w) && !w.no_redraw && !w.destroying; }

// The update region is one bounding rectangle, so adding r grows it to cover both. For example,
// {0,0,10,10} and {20,0,30,5} give {0,0,30,10}.
void Unite(RECT* into, const RECT& r) {
  if (IsRectEmpty(into))
    *into = r;
  else
    UnionRect(into, into, &r);
}

// A window that does not clip its children paints over them: whatever of
// them lies in `rect` (client coordinates of `w`) must be painted again after it.
void InvalidateChildrenUnder(const Window& w, const RECT& rect) {
  // With WS_CLIPCHILDREN the parent's drawing stays off its children, so they need nothing.
  if (w.style & WS_CLIPCHILDREN) return;
  RECT screen = ToScreen(w, rect);
  for (HWND h : w.children) {
    Window* child = LookupWindow(h);
    if (!child) continue;
    RECT child_rect = WindowRectOnScreen(*child), overlap;
    if (!IntersectRect(&overlap, &child_rect, &screen)) continue;
    // The parent's painting may also cover the child's frame, so the frame is repainted too.
    child->frame_dirty = true;
    // Erase is set because the parent's painting has overwritten the child's background. This
    // recurses into grandchildren through InvalidateClientArea.
    InvalidateClientArea(*child, ToClient(*child, overlap), true);
  }
}
}  // namespace

void InvalidateClientArea(Window& w, RECT rect, bool erase) {
  if (!CanBeInvalid(w)) return;
  RECT local = ClientRectLocal(w);
  // The rectangle is clipped to the client area first, and one lying wholly outside it queues
  // nothing.
  if (!IntersectRect(&rect, &rect, &local)) return;
  Unite(&w.update, rect);
  // Erase accumulates: once any invalidation asks for it, it stays until BeginPaint or
  // ValidateRect clears it.
  w.erase = w.erase || erase;
  InvalidateChildrenUnder(w, rect);
}

void InvalidateWholeWindow(Window& w) {
  if (!CanBeInvalid(w)) return;
  w.frame_dirty = true;
  // The whole client area is invalidated, then each child's whole window, so the entire subtree
  // repaints both frame and client.
  InvalidateClientArea(w, ClientRectLocal(w), true);
  for (HWND h : w.children)
    if (Window* child = LookupWindow(h)) InvalidateWholeWindow(*child);
}

void PaintDesktop(RECT area) {
  ScopedScreenDC dc({0, 0}, DesktopVisibleRects(area));
  FillSolid(dc.get(), area, GetSysColor(COLOR_BACKGROUND));
}

void PaintWholeDesktop() {
  const Surface& s = ScreenSurface();
  PaintDesktop(RECT{0, 0, s.width, s.height});
}

// `area` is in screen coordinates. Under a known parent, the parent's client area takes it, which
// cascades to the children beneath. Otherwise each visible top-level window overlapping it
// repaints that part, frame included, and the desktop is filled there.
void ExposeScreenArea(HWND parent, RECT area) {
  if (Window* p = LookupWindow(parent)) {
    InvalidateClientArea(*p, ToClient(*p, area), true);
    return;
  }
  for (HWND h : TopLevelWindows()) {
    Window* w = LookupWindow(h);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    RECT rect = WindowRectOnScreen(*w), overlap;
    if (!IntersectRect(&overlap, &rect, &area)) continue;
    w->frame_dirty = true;
    InvalidateClientArea(*w, ToClient(*w, overlap), true);
  }
  // The desktop colour is filled at once, while the windows repaint later from their update
  // rectangles.
  PaintDesktop(area);
}

bool NeedsPaint(const Window& w) {
  // Either a pending WM_NCPAINT or a non-empty client update makes a window due.
  return CanBeInvalid(w) && (w.frame_dirty || !IsRectEmpty(&w.update));
}

namespace {
HWND FindInTree(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w || !IsShownOnScreen(*w)) return 0;
  // The search is depth-first with the parent before its children, so a parent paints before the
  // children it could paint over.
  if (NeedsPaint(*w)) return hwnd;
  for (HWND child : w->children)
    if (HWND found = FindInTree(child)) return found;
  return 0;
}
}  // namespace

// With a filter, only that window's subtree is searched; otherwise the top-level windows are
// searched in the order TopLevelWindows gives. The result is 0 when nothing is due.
HWND FindWindowToPaint(HWND filter) {
  if (filter) return FindInTree(filter);
  for (HWND h : TopLevelWindows())
    if (HWND found = FindInTree(h)) return found;
  return 0;
}

bool PaintFrameIfDirty(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (w && w->frame_dirty) {
    // The flag is cleared before sending, so an invalidation made during WM_NCPAINT sets it again
    // and is not lost.
    w->frame_dirty = false;
    SendMessage(hwnd, WM_NCPAINT, 0, 0);
    // The WM_NCPAINT handler may destroy the window, so the window is looked up again instead of
    // reusing the pointer.
    w = LookupWindow(hwnd);
  }
  // True while a client paint is still due, and false once the window is gone.
  return w && NeedsPaint(*w);
}

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  // A null window invalidates every top-level window completely and repaints the desktop at once.
  if (hwnd == 0) {
    for (HWND h : TopLevelWindows())
      if (Window* w = LookupWindow(h)) InvalidateWholeWindow(*w);
    PaintWholeDesktop();
    return;
  }
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  InvalidateClientArea(*w, rect ? *rect : ClientRectLocal(*w), erase != FALSE);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  // One rectangle cannot hold a hole: validate it only when it covers the invalid part.
  RECT covered;
  // With update {0,0,10,10} and rect {0,0,20,20}, the union equals rect, so everything is
  // validated. With rect {5,0,20,20}, the union {0,0,20,20} differs from rect, so nothing changes.
  // A null rect validates everything.
  if (!rect || (UnionRect(&covered, &w->update, rect) && EqualRect(&covered, rect))) {
    w->update = RECT{};
    w->erase = false;
  }
}

void UpdateWindow(HWND hwnd) {
  // PaintFrameIfDirty returns true only for an existing window, so the lookup here is never null.
  // WM_PAINT follows only if a client update remains.
  if (PaintFrameIfDirty(hwnd) && !IsRectEmpty(&LookupWindow(hwnd)->update))
    SendMessage(hwnd, WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  *ps = PAINTSTRUCT{};
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  // The frame is painted first so that the client paint lands inside a finished frame. The window
  // is looked up again because WM_NCPAINT may have destroyed it.
  PaintFrameIfDirty(hwnd);
  if (!(w = LookupWindow(hwnd))) return 0;
  ps->rcPaint = w->update;
  bool erase = w->erase;
  // The update is taken and cleared before any drawing, so invalidations made while the program
  // paints start a new update instead of being wiped out.
  w->update = RECT{};
  w->erase = false;
  // A child painted since it was invalidated (an UpdateWindow of its own,
  // say) would otherwise stay under what this window paints now.
  InvalidateChildrenUnder(*w, ps->rcPaint);
  // The DC is clipped to the update rectangle intersected with the client area.
  ps->hdc = ClientDC(*w, ToScreen(*w, ps->rcPaint));
  // fErase tells the program that the background still needs erasing.
  ps->fErase = erase && SendMessage(hwnd, WM_ERASEBKGND, ps->hdc, 0) == 0;
  return ps->hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* ps) { DeleteScreenDC(ps->hdc); }

HDC GetDC(HWND hwnd) {
  if (hwnd == 0) {
    const Surface& s = ScreenSurface();
    // A null window gets a DC over the whole screen with nothing clipped away.
    return CreateScreenDC({0, 0}, {RECT{0, 0, s.width, s.height}});
  }
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  // A window's DC covers its whole client area as far as it is visible.
  return ClientDC(*w, ClientRectOnScreen(*w));
}

int ReleaseDC(HWND, HDC hdc) {
  // The answer is always 1 once the DC is deleted.
  DeleteScreenDC(hdc);
  return 1;
}
