#pragma once
// The virtual screen's pixels (0x00RRGGBB) in the X server's image format:
// bits per pixel, the visual's colour masks and the server's byte order.
#include <cstdint>

struct PixelFormat {
  int bits_per_pixel = 32;  // 16, 24 or 32
  uint32_t red_mask = 0xFF0000, green_mask = 0x00FF00, blue_mask = 0x0000FF;
  bool msb_first = false;  // byte order of the server's images
  int scanline_pad = 32;   // every row takes a multiple of this many bits

  int BytesPerRow(int width) const;
  bool operator==(const PixelFormat&) const = default;
};

// Writes `width` pixels of `source`, each `scale` times side by side, as one
// row of the server's image at `row`.
void ConvertRow(const PixelFormat& format, const uint32_t* source, int width, int scale, uint8_t* row);
