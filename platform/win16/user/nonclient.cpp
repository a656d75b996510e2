/*
 * Computes and paints a window's non-client area from its style bits alone. The frame width is a
 * one-pixel outer line plus, for modal or sizing frames, a four-pixel band and an inner line, and
 * a caption adds 19 rows at the top. FrameInsets, CaptionRect and SystemMenuBoxRect give
 * window-local rectangles, and FrameHitTest maps screen points onto them. PaintFrame draws the
 * same layout through a screen DC clipped to the window's visible rectangles.
 */
#include "platform/win16/user/nonclient.h"

#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"
#include "platform/win16/user/visible_region.h"
#include "platform/win16/user/window_store.h"

namespace {
constexpr int kBandWidth = 4;         // thick band of modal and sizing frames
constexpr int kCaptionInterior = 18;  // caption bar, without its bottom line
constexpr int kSystemMenuWidth = 18;

// The band of modal frames takes the caption colours; sizing frames are grey.
bool HasModalFrame(const Window& w) {
  // WS_CAPTION contains the WS_DLGFRAME bit, so comparing the masked value singles out a dialog
  // frame that has no title bar.
  bool dialog_frame_only = (w.style & WS_CAPTION) == WS_DLGFRAME;
  // DS_MODALFRAME shares its bit with control styles, so it counts only at the top level.
  return dialog_frame_only || (!IsChildStyle(w.style) && (w.style & DS_MODALFRAME));
}

bool HasBand(const Window& w) { return HasModalFrame(w) || (w.style & WS_THICKFRAME); }

// A band brings the outer line with it even without WS_BORDER.
int OuterLine(const Window& w) { return HasBand(w) || (w.style & WS_BORDER) ? 1 : 0; }

// Outer line, band and the inner line around caption and client.
int FrameWidth(const Window& w) { return OuterLine(w) + (HasBand(w) ? kBandWidth + 1 : 0); }

// Same size as the window on screen, with its corner moved to 0,0.
RECT LocalWindowRect(const Window& w) {
  RECT r = WindowRectOnScreen(w);
  return RECT{0, 0, r.right - r.left, r.bottom - r.top};
}

// Paints a hollow ring `width` pixels thick just inside r. The four strips overlap at the corners,
// which does not matter because they share one colour.
void FrameRing(HDC hdc, RECT r, int width, COLORREF color) {
  FillSolid(hdc, {r.left, r.top, r.right, r.top + width}, color);
  FillSolid(hdc, {r.left, r.bottom - width, r.right, r.bottom}, color);
  FillSolid(hdc, {r.left, r.top, r.left + width, r.bottom}, color);
  FillSolid(hdc, {r.right - width, r.top, r.right, r.bottom}, color);
}

// The grey box with the short bar of a popup window's system menu.
void PaintSystemMenuBox(HDC hdc, RECT box) {
  FillSolid(hdc, box, GetSysColor(COLOR_BTNFACE));
  FillSolid(hdc, {box.right, box.top, box.right + 1, box.bottom}, GetSysColor(COLOR_WINDOWFRAME));
  int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  // The bar is 12 by 3 pixels around the box centre. For a box {0,0,18,18} the centre is 9,9, so
  // the bar is {3,7,15,10}.
  RECT bar{cx - 6, cy - 2, cx + 6, cy + 1};
  // The shadow goes first, one pixel down and right, then the dark bar over it and its light
  // interior, so only the shadow's right and bottom edges stay visible.
  FillSolid(hdc, {bar.left + 1, bar.top + 1, bar.right + 1, bar.bottom + 1},
            GetSysColor(COLOR_BTNSHADOW));
  FillSolid(hdc, bar, GetSysColor(COLOR_WINDOWFRAME));
  FillSolid(hdc, {bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1},
            GetSysColor(COLOR_BTNHIGHLIGHT));
}

void PaintCaption(HDC hdc, const Window& w) {
  RECT caption = CaptionRect(w);
  bool active = w.caption_active;
  FillSolid(hdc, caption, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  FillSolid(hdc, {caption.left, caption.bottom, caption.right, caption.bottom + 1},
            GetSysColor(COLOR_WINDOWFRAME));
  RECT text_area = caption;
  RECT box = SystemMenuBoxRect(w);
  if (!IsRectEmpty(&box)) {
    PaintSystemMenuBox(hdc, box);
    // The title is centred in what remains to the right of the box and its one-pixel divider.
    text_area.left = box.right + 1;
  }
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawText(hdc, w.text.c_str(), -1, &text_area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
}  // namespace

bool HasCaption(const Window& w) { return (w.style & WS_CAPTION) == WS_CAPTION; }

RECT FrameInsets(const Window& w) {
  int side = FrameWidth(w);
  // For a sizing frame with a caption, side = 1 + 4 + 1 = 6 and top = 6 + 18 + 1 = 25, where the
  // extra row is the line under the caption.
  int top = side + (HasCaption(w) ? kCaptionInterior + 1 : 0);
  return RECT{side, top, side, side};
}

RECT CaptionRect(const Window& w) {
  if (!HasCaption(w)) return RECT{};
  RECT r = LocalWindowRect(w);
  int side = FrameWidth(w);
  // The caption sits inside the frame on the top and both sides. The line below it, at side + 18,
  // is painted by PaintCaption.
  return RECT{side, side, r.right - side, side + kCaptionInterior};
}

RECT SystemMenuBoxRect(const Window& w) {
  if (!HasCaption(w) || !(w.style & WS_SYSMENU)) return RECT{};
  RECT caption = CaptionRect(w);
  return RECT{caption.left, caption.top, caption.left + kSystemMenuWidth, caption.bottom};
}

int FrameHitTest(const Window& w, POINT screen_pt) {
  RECT window = WindowRectOnScreen(w);
  if (!PtInRect(&window, screen_pt)) return HTNOWHERE;
  RECT client = ClientRectOnScreen(w);
  if (PtInRect(&client, screen_pt)) return HTCLIENT;
  // The caption and box rectangles are window-local, so the screen point is shifted by the
  // window's corner first. The box is tested before the caption because it lies inside it.
  POINT local{screen_pt.x - window.left, screen_pt.y - window.top};
  RECT box = SystemMenuBoxRect(w);
  if (PtInRect(&box, local)) return HTSYSMENU;
  RECT caption = CaptionRect(w);
  if (PtInRect(&caption, local)) return HTCAPTION;
  // Whatever is inside the window but outside the client area, caption and box counts as frame.
  return HTBORDER;
}

void PaintFrame(const Window& w) {
  // With no outer line, no band and no caption there is nothing to draw.
  if (FrameWidth(w) == 0 && !HasCaption(w)) return;
  RECT on_screen = WindowRectOnScreen(w);
  ScopedScreenDC dc({on_screen.left, on_screen.top}, VisibleRects(w, on_screen));
  HDC hdc = dc.get();
  RECT r = LocalWindowRect(w);
  COLORREF line = GetSysColor(COLOR_WINDOWFRAME);
  if (OuterLine(w)) FrameRing(hdc, r, 1, line);
  if (HasBand(w)) {
    // Each step moves r inward: 1 for the outer line, then kBandWidth for the band, leaving r just
    // inside the band for the inner line.
    InflateRect(&r, -1, -1);
    int colour = HasModalFrame(w) ? (w.caption_active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)
                                  : (w.caption_active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    FrameRing(hdc, r, kBandWidth, GetSysColor(colour));
    InflateRect(&r, -kBandWidth, -kBandWidth);
    FrameRing(hdc, r, 1, line);
  }
  if (HasCaption(w)) PaintCaption(hdc, w);
}
