/*
 * Holds the single screen surface, created at 640 x 480 with every pixel 0 on first use.
 * ResizeScreen clamps negative sizes to 0 and resets every pixel to 0.
 */
#include "platform/win16/gdi/device.h"

#include <cstddef>

namespace {
constexpr int kDefaultWidth = 640, kDefaultHeight = 480;
}

Surface& ScreenSurface() {
  static Surface screen{kDefaultWidth, kDefaultHeight,
                        std::vector<uint32_t>(kDefaultWidth * kDefaultHeight, 0)};
  return screen;
}

void ResizeScreen(int width, int height) {
  Surface& screen = ScreenSurface();
  screen.width = width < 0 ? 0 : width;
  screen.height = height < 0 ? 0 : height;
  screen.pixels.assign(static_cast<size_t>(screen.width) * screen.height, 0);
}
