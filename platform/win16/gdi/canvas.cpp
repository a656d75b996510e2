/*
 * Resolves a DC to the surface it draws on, its origin, and a list of clip rectangles in surface
 * coordinates. It then performs clipped fills, plots, reads and block copies. Each operation adds
 * the origin to logical coordinates and touches only pixels inside some clip rectangle. Restrict
 * and the DC's own clip region only ever narrow that list.
 */
#include "platform/win16/gdi/canvas.h"

#include <algorithm>

#include "platform/win16/gdi.h"

namespace win16::gdi {

namespace {

RECT Shifted(RECT r, POINT by) {
  OffsetRect(&r, by.x, by.y);
  return r;
}

// Rectangles that miss the bound are dropped, so the list can end up empty, and then nothing
// draws.
void Narrow(std::vector<RECT>& rects, const RECT& bound) {
  std::vector<RECT> kept;
  for (const RECT& r : rects) {
    RECT part;
    if (IntersectRect(&part, &r, &bound)) kept.push_back(part);
  }
  rects = std::move(kept);
}

}  // namespace

std::optional<Canvas> Canvas::Of(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  if (!dc) return std::nullopt;
  Surface* surface = nullptr;
  POINT origin;
  std::vector<RECT> clip;
  if (dc->is_screen) {
    surface = &ScreenSurface();
    origin = dc->origin;
    clip = dc->visible;
  } else {
    BitmapObject* bitmap = FindGdiObjectAs<BitmapObject>(dc->bitmap);
    if (!bitmap) return std::nullopt;
    surface = &bitmap->surface;
    clip.push_back(RECT{0, 0, surface->width, surface->height});
  }
  // Every clip rectangle then lies inside the surface, which keeps the pixel indexing in PixelAt
  // and Fill within the vector.
  Narrow(clip, RECT{0, 0, surface->width, surface->height});
  // The DC's clip region is logical, so it is moved by the origin first.
  if (dc->clip) Narrow(clip, Shifted(*dc->clip, origin));
  return Canvas(surface, origin, std::move(clip));
}

int Canvas::ClipComplexity() const {
  if (clip_.empty()) return NULLREGION;
  // A single rectangle is simple; two or more are complex.
  return clip_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void Canvas::Restrict(const RECT& logical) { Narrow(clip_, Shifted(logical, origin_)); }

bool Canvas::Touches(const RECT& logical) const {
  RECT target = Shifted(logical, origin_), part;
  for (const RECT& r : clip_)
    if (IntersectRect(&part, &r, &target)) return true;
  return false;
}

uint32_t* Canvas::PixelAt(int x, int y) const {
  POINT at{x + origin_.x, y + origin_.y};
  for (const RECT& r : clip_)
    if (PtInRect(&r, at)) return &surface_->pixels[static_cast<size_t>(at.y) * surface_->width + at.x];
  return nullptr;
}

void Canvas::Fill(const RECT& logical, uint32_t pixel) {
  RECT target = Shifted(logical, origin_);
  for (const RECT& r : clip_) {
    RECT part;
    if (!IntersectRect(&part, &r, &target)) continue;
    for (int y = part.top; y < part.bottom; ++y) {
      uint32_t* row = &surface_->pixels[static_cast<size_t>(y) * surface_->width];
      std::fill(row + part.left, row + part.right, pixel);
    }
  }
}

void Canvas::Plot(int x, int y, uint32_t pixel) {
  if (uint32_t* p = PixelAt(x, y)) *p = pixel;
}

void Canvas::Invert(int x, int y) {
  if (uint32_t* p = PixelAt(x, y)) *p ^= 0xFFFFFF;
}

std::optional<uint32_t> Canvas::Read(int x, int y) const {
  if (uint32_t* p = PixelAt(x, y)) return *p;
  return std::nullopt;
}

void Canvas::Copy(int x, int y, const Surface& source, const RECT& from) {
  // Read the whole block first: source and destination may be the same surface.
  RECT readable;
  RECT source_bounds{0, 0, source.width, source.height};
  // The block is first trimmed to the source surface; if nothing is left, the copy is skipped.
  if (!IntersectRect(&readable, &from, &source_bounds)) return;
  int width = readable.right - readable.left;
  std::vector<uint32_t> block;
  block.reserve(static_cast<size_t>(width) * (readable.bottom - readable.top));
  for (int sy = readable.top; sy < readable.bottom; ++sy) {
    const uint32_t* row = &source.pixels[static_cast<size_t>(sy) * source.width];
    block.insert(block.end(), row + readable.left, row + readable.right);
  }
  // The destination moves by as much as the trim moved the block's corner. For example, from.left
  // = -2 trimmed to 0 draws at x + 2.
  int dx = x + readable.left - from.left, dy = y + readable.top - from.top;
  for (size_t i = 0; i < block.size(); ++i)
    Plot(dx + static_cast<int>(i % width), dy + static_cast<int>(i / width), block[i]);
}

}  // namespace win16::gdi
