// Filling and framing rectangles, single pixels, and the focus rectangle.
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/canvas.h"

using namespace win16::gdi;

namespace {

// The solid colour of a brush, or nullopt for a hollow or unknown one.
std::optional<uint32_t> BrushPixel(HBRUSH brush) {
  const BrushObject* object = FindGdiObjectAs<BrushObject>(brush);
  if (!object || object->hollow) return std::nullopt;
  return PixelOf(object->color);
}

}  // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  std::optional<Canvas> canvas = Canvas::Of(hdc);
  std::optional<uint32_t> pixel = BrushPixel(brush);
  if (!canvas || !pixel) return FALSE;
  canvas->Fill(*rect, *pixel);
  return TRUE;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  std::optional<Canvas> canvas = Canvas::Of(hdc);
  std::optional<uint32_t> pixel = BrushPixel(brush);
  if (!canvas || !pixel) return FALSE;
  if (IsRectEmpty(rect)) return TRUE;
  const RECT& r = *rect;
  canvas->Fill({r.left, r.top, r.right, r.top + 1}, *pixel);
  canvas->Fill({r.left, r.bottom - 1, r.right, r.bottom}, *pixel);
  canvas->Fill({r.left, r.top, r.left + 1, r.bottom}, *pixel);
  canvas->Fill({r.right - 1, r.top, r.right, r.bottom}, *pixel);
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  std::optional<Canvas> canvas = Canvas::Of(hdc);
  if (!canvas || !canvas->Read(x, y)) return CLR_INVALID;
  canvas->Plot(x, y, PixelOf(color));
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  std::optional<Canvas> canvas = Canvas::Of(hdc);
  std::optional<uint32_t> pixel = canvas ? canvas->Read(x, y) : std::nullopt;
  return pixel ? ColorOf(*pixel) : CLR_INVALID;
}

// Every other pixel of the one-pixel frame is inverted, so drawing the same
// rectangle twice restores what was there.
void DrawFocusRect(HDC hdc, const RECT* rect) {
  std::optional<Canvas> canvas = Canvas::Of(hdc);
  if (!canvas || IsRectEmpty(rect)) return;
  const RECT& r = *rect;
  auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0) canvas->Invert(x, y);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
}
