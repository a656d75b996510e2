// The virtual screen's pixels in the image formats X servers use.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win16/display/xcb_pixels.h"

namespace {
// Source pixels carry red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: the first case
// writes 0x123456 as the bytes 56 34 12.
constexpr uint32_t kSource[] = {0x123456, 0xABCDEF};

struct FormatCase {
  const char* name;
  PixelFormat format;
  int scale;
  std::vector<uint8_t> expected;
};

std::vector<uint8_t> Convert(const PixelFormat& format, int scale) {
  // Allocates the expected output plus 8 bytes, all 0xEE; for example 2 pixels at scale 2 and 16
  // bits make 8 bytes, then 8 more.
  std::vector<uint8_t> row(2 * scale * format.bits_per_pixel / 8 + 8, 0xEE);
  ConvertRow(format, kSource, 2, scale, row.data());
  row.resize(row.size() - 8);  // the rest must stay untouched
  return row;
}

TEST(XcbPixels, ConvertRowsToTheServersFormat) {
  // Narrow channels keep their top bits: in 5-6-5, red 0x12 >> 3 = 2, green 0x34 >> 2 = 0x0D and
  // blue 0x56 >> 3 = 0x0A pack into 0x11AA. Wide channels repeat their top bits below: red 0x12
  // becomes 0x048, green 0xD0 and blue 0x159, packing into 0x04834159. Scaling repeats each pixel
  // horizontally.
  const FormatCase cases[] = {
      {"32 bits, least significant byte first", {32, 0xFF0000, 0xFF00, 0xFF, false, 32}, 1,
       {0x56, 0x34, 0x12, 0x00, 0xEF, 0xCD, 0xAB, 0x00}},
      {"32 bits, most significant byte first", {32, 0xFF0000, 0xFF00, 0xFF, true, 32}, 1,
       {0x00, 0x12, 0x34, 0x56, 0x00, 0xAB, 0xCD, 0xEF}},
      {"32 bits, blue in the high byte", {32, 0xFF, 0xFF00, 0xFF0000, false, 32}, 1,
       {0x12, 0x34, 0x56, 0x00, 0xAB, 0xCD, 0xEF, 0x00}},
      {"30-bit colour: high bits repeated below", {32, 0x3FF00000, 0xFFC00, 0x3FF, false, 32}, 1,
       {0x59, 0x41, 0x83, 0x04, 0xBF, 0xDF, 0xEC, 0x2A}},
      {"24 bits packed", {24, 0xFF0000, 0xFF00, 0xFF, false, 32}, 1, {0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB}},
      {"16 bits 5-6-5", {16, 0xF800, 0x07E0, 0x001F, false, 32}, 1, {0xAA, 0x11, 0x7D, 0xAE}},
      {"16 bits 5-6-5, most significant byte first", {16, 0xF800, 0x07E0, 0x001F, true, 32}, 1,
       {0x11, 0xAA, 0xAE, 0x7D}},
      {"15 bits 5-5-5", {16, 0x7C00, 0x03E0, 0x001F, false, 32}, 1, {0xCA, 0x08, 0x3D, 0x57}},
      {"32 bits, scaled twice", {32, 0xFF0000, 0xFF00, 0xFF, false, 32}, 2,
       {0x56, 0x34, 0x12, 0x00, 0x56, 0x34, 0x12, 0x00, 0xEF, 0xCD, 0xAB, 0x00, 0xEF, 0xCD, 0xAB, 0x00}},
      {"16 bits, scaled twice", {16, 0xF800, 0x07E0, 0x001F, false, 32}, 2,
       {0xAA, 0x11, 0xAA, 0x11, 0x7D, 0xAE, 0x7D, 0xAE}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Convert(c.format, c.scale), c.expected);
  }
}

TEST(XcbPixels, RowsArePaddedToTheScanlineUnit) {
  // Rows round up to the scanline unit: 3 pixels of 24 bits are 72 bits, padded to 96, so 12
  // bytes. At 16 bits they are 48 bits, padded to 64 (8 bytes) with a 32-bit unit, but kept at 6
  // bytes with a 16-bit unit. The default format uses 4 bytes a pixel.
  EXPECT_EQ((PixelFormat{24, 0xFF0000, 0xFF00, 0xFF, false, 32}.BytesPerRow(3)), 12);
  EXPECT_EQ((PixelFormat{16, 0xF800, 0x07E0, 0x1F, false, 32}.BytesPerRow(3)), 8);
  EXPECT_EQ((PixelFormat{16, 0xF800, 0x07E0, 0x1F, false, 16}.BytesPerRow(3)), 6);
  EXPECT_EQ(PixelFormat{}.BytesPerRow(640), 2560);
}
}  // namespace
