/*
 * Measures how far the screen differs from a full repaint. Pending paints are flushed, the pixels
 * are copied, every window is invalidated and repainted, and then each pixel is compared with its
 * copy. The count and bounding rectangle of changed pixels go into a RepaintDifference, which
 * Describe turns into text for failure messages.
 */
#include "tests/support/screen_repaint.h"

#include <algorithm>
#include <vector>

#include "platform/win16/gdi/device.h"
#include "platform/win16/user.h"

namespace {
// Dispatches pending paints only, so queued input stays for the test's loop.
void PaintEverythingPending() {
  // The range WM_PAINT..WM_PAINT makes PeekMessage remove only paint messages.
  MSG msg;
  while (PeekMessage(&msg, 0, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessage(&msg);
}
}  // namespace

RepaintDifference DifferenceFromFullRepaint() {
  // Flushing first makes the copy show what the windows paint now, so paints merely pending are
  // not counted as differences.
  PaintEverythingPending();
  const Surface& screen = ScreenSurface();
  std::vector<uint32_t> before = screen.pixels;
  // Window 0 with a null rectangle invalidates everything, and TRUE asks for backgrounds to be
  // erased, so each window paints from scratch.
  InvalidateRect(0, nullptr, TRUE);
  PaintEverythingPending();
  RepaintDifference d;
  // The bounds start inverted, with left and top at the far edge and right and bottom at 0, so the
  // first changed pixel sets them all. A single change at (3, 4) ends as (3, 4)-(4, 5), with right
  // and bottom exclusive.
  d.bounds = RECT{screen.width, screen.height, 0, 0};
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      size_t i = static_cast<size_t>(y) * screen.width + x;
      if (before[i] == screen.pixels[i]) continue;
      ++d.pixels;
      d.bounds = RECT{std::min(d.bounds.left, x), std::min(d.bounds.top, y),
                      std::max(d.bounds.right, x + 1), std::max(d.bounds.bottom, y + 1)};
    }
  }
  // With no change the inverted start would remain, so it is replaced by an all-zero rectangle.
  if (d.pixels == 0) d.bounds = RECT{};
  return d;
}

std::string Describe(const RepaintDifference& d) {
  if (d.pixels == 0) return "none";
  return std::to_string(d.pixels) + " pixels within (" + std::to_string(d.bounds.left) + ", " +
         std::to_string(d.bounds.top) + ")-(" + std::to_string(d.bounds.right) + ", " +
         std::to_string(d.bounds.bottom) + ")";
}
