#pragma once
// What the window manager needs of GDI beyond the public calls: the virtual
// screen's framebuffer, device contexts aimed at a window's area of it, and the
// object counts that tests use to prove a routine released what it took.
#include <cstdint>
#include <vector>

#include "platform/win16/types.h"

// A 32-bit framebuffer, pixels 0x00RRGGBB, row-major, no padding.
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The virtual screen every window draws on (640 x 480 unless resized).
Surface& ScreenSurface();
void ResizeScreen(int width, int height);

// A DC on the screen: logical (0,0) is `origin` in screen coordinates, and all
// drawing is clipped to the union of `visible` (screen coordinates; the part of
// the window not covered by windows above it). A clip region the program
// selects is intersected with this. Released with ReleaseDC/EndPaint paths via
// DeleteScreenDC.
HDC CreateScreenDC(POINT origin, std::vector<RECT> visible);
void DeleteScreenDC(HDC hdc);

struct GdiObjectCounts {
  int dcs = 0;
  int brushes = 0;
  int pens = 0;
  int bitmaps = 0;
  int regions = 0;
  int fonts = 0;
  bool operator==(const GdiObjectCounts&) const = default;
};
GdiObjectCounts GetGdiObjectCounts();
