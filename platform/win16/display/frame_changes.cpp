/*
 * Builds the bounding box of changed pixels row by row. Identical rows are skipped with one
 * memcmp; on a differing row, the first and last differing columns widen the box.
 */
#include "platform/win16/display/frame_changes.h"

#include <algorithm>
#include <cstring>

RECT ChangedArea(const Surface& frame, const std::vector<uint32_t>& previous) {
  if (previous.size() != frame.pixels.size()) return RECT{0, 0, frame.width, frame.height};
  // Starts inverted (left at width, right at 0) so the first differing row sets every edge.
  // Example: width 640, only row 5 columns 10..19 differ, giving {10, 5, 20, 6}; with no
  // difference right stays 0 and the empty rect is returned.
  RECT area{frame.width, frame.height, 0, 0};
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* now = frame.pixels.data() + static_cast<size_t>(y) * frame.width;
    const uint32_t* before = previous.data() + static_cast<size_t>(y) * frame.width;
    if (std::memcmp(now, before, static_cast<size_t>(frame.width) * sizeof(uint32_t)) == 0) continue;
    // right ends one past the last differing column; neither loop can run off the row because
    // memcmp already found a difference in it.
    int left = 0, right = frame.width;
    while (now[left] == before[left]) ++left;
    while (now[right - 1] == before[right - 1]) --right;
    // Rows are visited top to bottom, so the bottom edge is simply this row plus one.
    area = RECT{std::min<int>(area.left, left), std::min<int>(area.top, y), std::max<int>(area.right, right), y + 1};
  }
  return area.right > area.left ? area : RECT{0, 0, 0, 0};
}
