// Lines with the selected pen. As on Windows, LineTo draws from the current
// position up to but not including the end point, which becomes the new
// current position; so joined lines never paint a shared corner twice.
#include <cstdlib>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/canvas.h"

using namespace win16::gdi;

namespace {

// A pen of width w paints a w x w square centred on each point of the line.
void PlotPen(Canvas& canvas, int x, int y, int width, uint32_t pixel) {
  if (width == 1) return canvas.Plot(x, y, pixel);
  int from = -(width - 1) / 2;
  canvas.Fill({x + from, y + from, x + from + width, y + from + width}, pixel);
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (!dc) return FALSE;
  if (previous) *previous = dc->position;
  dc->position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDc(hdc);
  std::optional<Canvas> canvas = Canvas::Of(hdc);
  if (!dc || !canvas) return FALSE;
  POINT from = dc->position;
  dc->position = POINT{x, y};
  const PenObject* pen = FindGdiObjectAs<PenObject>(dc->pen);
  if (!pen || pen->style == PS_NULL) return TRUE;
  uint32_t ink = PixelOf(pen->color);
  std::optional<uint32_t> gap;  // dotted pens fill their gaps only on an opaque background
  if (pen->style == PS_DOT && dc->bk_mode == OPAQUE) gap = PixelOf(dc->bk_color);

  // Bresenham over the major axis, end point excluded.
  int dx = std::abs(x - from.x), dy = std::abs(y - from.y);
  int sx = x > from.x ? 1 : -1, sy = y > from.y ? 1 : -1;
  int error = dx - dy;
  int steps = std::max(dx, dy);
  POINT at = from;
  for (int i = 0; i < steps; ++i) {
    if (pen->style != PS_DOT || i % 2 == 0) {
      PlotPen(*canvas, at.x, at.y, pen->width, ink);
    } else if (gap) {
      PlotPen(*canvas, at.x, at.y, pen->width, *gap);
    }
    int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      at.x += sx;
    }
    if (twice < dx) {
      error += dx;
      at.y += sy;
    }
  }
  return TRUE;
}
