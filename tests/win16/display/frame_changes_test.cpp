// The part of the screen a back end sends again after a change.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/win16/display/frame_changes.h"

namespace {
constexpr int kWidth = 12, kHeight = 9;

// Builds a kWidth x kHeight surface painted in one grey, so any pixel set to another value differs
// from the same pixel of a fresh Frame().
Surface Frame() {
  Surface s;
  s.width = kWidth;
  s.height = kHeight;
  s.pixels.assign(kWidth * kHeight, 0xC0C0C0);
  return s;
}

// Compares all four edges so the tests can check a RECT with EXPECT_TRUE and print its fields on
// failure.
bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(FrameChanges, BoundTheChangedPixels) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> changed;  // x, y
    // The bounding box has exclusive right and bottom edges: one pixel at (5, 7) gives {5, 7, 6,
    // 8}, and no change gives the all-zero rectangle.
    RECT expected;
  };
  const Case cases[] = {
      {"nothing", {}, RECT{0, 0, 0, 0}},
      {"one pixel", {{5, 7}}, RECT{5, 7, 6, 8}},
      {"two corners", {{9, 1}, {2, 3}}, RECT{2, 1, 10, 4}},
      {"a row's first and last pixel", {{0, 4}, {kWidth - 1, 4}}, RECT{0, 4, kWidth, 5}},
      {"the last pixel", {{kWidth - 1, kHeight - 1}}, RECT{kWidth - 1, kHeight - 1, kWidth, kHeight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface before = Frame(), now = Frame();
    // Pixels are stored row by row, so (x, y) sits at index y * kWidth + x; (9, 1) is index 21.
    for (auto [x, y] : c.changed) now.pixels[y * kWidth + x] = 0x000080;
    RECT area = ChangedArea(now, before.pixels);
    EXPECT_TRUE(area == c.expected) << area.left << "," << area.top << "," << area.right << "," << area.bottom;
  }
}

TEST(FrameChanges, AFirstFrameOrANewSizeIsAllChanged) {
  Surface now = Frame();
  // A previous frame with no pixels, or one a row short (12 * 8 = 96 pixels instead of 108),
  // counts as a different size, so the whole surface is reported even though the pixels present
  // match.
  EXPECT_TRUE(ChangedArea(now, {}) == (RECT{0, 0, kWidth, kHeight}));
  EXPECT_TRUE(ChangedArea(now, std::vector<uint32_t>(kWidth * (kHeight - 1), 0xC0C0C0)) ==
              (RECT{0, 0, kWidth, kHeight}));
}
}  // namespace
