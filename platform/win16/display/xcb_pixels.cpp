/*
 * Converts rows of the virtual screen's 0x00RRGGBB pixels into the byte layout of an X server
 * image described by a PixelFormat. ConvertRow either copies the row unchanged when the format
 * already matches the source in-memory layout, or builds each server pixel with ServerPixel and
 * writes its bytes in the server's byte order. Place fits each 8-bit channel to its mask, and
 * BytesPerRow gives the padded row size that a caller's row buffer needs.
 */
#include "platform/win16/display/xcb_pixels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {
// One 8-bit channel placed under a mask of any width and position. A wider
// channel repeats the high bits below, so that full intensity stays full.
uint32_t Place(uint32_t channel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  int width = std::min(std::popcount(mask), 16);
  // Narrow masks keep the channel's top bits. Wider masks repeat the top bits below, so 0xFF under
  // a 10-bit mask gives 0x3FC | 0x3 = 0x3FF. Widths above 16 are treated as 16.
  uint32_t value = width >= 8 ? (channel << (width - 8)) | (channel >> (16 - width)) : channel >> (8 - width);
  return (value << shift) & mask;
}

uint32_t ServerPixel(const PixelFormat& f, uint32_t rgb) {
  return Place((rgb >> 16) & 0xFF, f.red_mask) | Place((rgb >> 8) & 0xFF, f.green_mask) |
         Place(rgb & 0xFF, f.blue_mask);
}

// True when the source uint32_t array already has the server's layout, which lets ConvertRow copy
// raw memory.
bool SameAsSource(const PixelFormat& f) {
  return f.bits_per_pixel == 32 && f.red_mask == 0xFF0000 && f.green_mask == 0x00FF00 &&
         f.blue_mask == 0x0000FF && f.msb_first == (std::endian::native == std::endian::big);
}
}  // namespace

int PixelFormat::BytesPerRow(int width) const {
  int bits = width * bits_per_pixel;
  // Rounds the bits up to the scanline pad. For example, 3 pixels at 24 bpp with a pad of 32 gives
  // 72 bits, which rounds to 96 bits, or 12 bytes.
  return (bits + scanline_pad - 1) / scanline_pad * scanline_pad / 8;
}

void ConvertRow(const PixelFormat& f, const uint32_t* source, int width, int scale, uint8_t* row) {
  if (SameAsSource(f)) {
    if (scale == 1) {
      std::memcpy(row, source, static_cast<size_t>(width) * 4);
      return;
    }
    // Each source pixel is copied `scale` times in a row, which widens the row horizontally only.
    for (int x = 0; x < width; ++x)
      for (int s = 0; s < scale; ++s, row += 4) std::memcpy(row, &source[x], 4);
    return;
  }
  int bytes = f.bits_per_pixel / 8;
  for (int x = 0; x < width; ++x) {
    uint32_t pixel = ServerPixel(f, source[x]);
    for (int s = 0; s < scale; ++s) {
      for (int b = 0; b < bytes; ++b) {
        // msb_first writes the most significant byte first. For 16 bpp this puts the high byte at
        // b = 0.
        int shift = 8 * (f.msb_first ? bytes - 1 - b : b);
        *row++ = static_cast<uint8_t>(pixel >> shift);
      }
    }
  }
}
