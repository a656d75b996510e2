#pragma once
// Where a DC's drawing lands: its surface, the place of logical (0,0) on it, and
// the rectangles of the surface drawing may touch (the DC's visible rectangles
// or bitmap, intersected with its clip region and the surface bounds).
#include <optional>
#include <vector>

#include "platform/win16/gdi/gdi_state.h"

namespace win16::gdi {

class Canvas {
 public:
  // nullopt for an unknown DC.
  static std::optional<Canvas> Of(HDC hdc);

  // Narrows the drawable area further (logical coordinates).
  void Restrict(const RECT& logical);

  // All coordinates below are logical; everything outside the clip is skipped.
  void Fill(const RECT& logical, uint32_t pixel);
  void Plot(int x, int y, uint32_t pixel);
  void Invert(int x, int y);
  std::optional<uint32_t> Read(int x, int y) const;

  // Copies a block of `source` (its own coordinates) to logical (x, y).
  void Copy(int x, int y, const Surface& source, const RECT& from);

  // Whether any pixel of the logical rectangle may be drawn.
  bool Touches(const RECT& logical) const;

  // NULLREGION, SIMPLEREGION or COMPLEXREGION, as the clip calls answer.
  int ClipComplexity() const;

  Surface& surface() const { return *surface_; }
  POINT origin() const { return origin_; }

 private:
  Canvas(Surface* surface, POINT origin, std::vector<RECT> clip)
      : surface_(surface), origin_(origin), clip_(std::move(clip)) {}
  uint32_t* PixelAt(int x, int y) const;  // nullptr when clipped away

  Surface* surface_;
  POINT origin_;
  std::vector<RECT> clip_;  // surface coordinates
};

}  // namespace win16::gdi
