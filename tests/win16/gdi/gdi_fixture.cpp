/*
 * Implements the test helpers declared in gdi_fixture.h. A MemoryDc creates a memory DC, creates a
 * bitmap for it and selects that bitmap, keeping the DC's original bitmap so the destructor can
 * put it back before deleting anything. Pixel reads the selected bitmap's surface directly, and
 * InkBounds and Picture are both built on Pixel. EncodeBmp4 writes a complete 4-bit .bmp file
 * image in memory for registering as a bitmap resource. NameFromText turns case text into a legal
 * test name.
 */
#include "tests/win16/gdi/gdi_fixture.h"

#include <algorithm>
#include <cctype>

#include "platform/win16/gdi/bmp_image.h"
#include "platform/win16/gdi/gdi_state.h"

using namespace win16::gdi;

// The initialiser list relies on the header's declaration order (width_, height_, dc_, bitmap_,
// original_), because bitmap_ is created from dc_ and original_ comes from selecting bitmap_. The
// fill brush is deleted straight away, so a live MemoryDc adds exactly one DC and one bitmap to
// the object counts.
MemoryDc::MemoryDc(int width, int height, COLORREF background)
    : width_(width), height_(height), dc_(CreateCompatibleDC(0)),
      bitmap_(CreateCompatibleBitmap(dc_, width, height)), original_(SelectObject(dc_, bitmap_)) {
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, width, height};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

// The original bitmap goes back in first because a bitmap still selected into a DC cannot be
// deleted. The DC is removed next, then the now free bitmap.
MemoryDc::~MemoryDc() {
  SelectObject(dc_, original_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

// Reads the bitmap itself, so that a clip region selected by a test does not hide pixels.
COLORREF MemoryDc::Pixel(int x, int y) const {
  // No range check is done; callers keep x in [0, width) and y in [0, height).
  const Surface& surface = FindGdiObjectAs<BitmapObject>(bitmap_)->surface;
  return ColorOf(surface.pixels[static_cast<size_t>(y) * surface.width + x]);
}

RECT MemoryDc::InkBounds(COLORREF background) const {
  // The bounds start inverted so that the first ink pixel sets every side. Ink only at (3,4) ends
  // as {3,4,4,5}. With no ink the rectangle stays inverted, IsRectEmpty holds, and an all-zero
  // RECT is returned.
  RECT bounds{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (Pixel(x, y) != background) {
        bounds.left = std::min(bounds.left, x);
        bounds.top = std::min(bounds.top, y);
        bounds.right = std::max(bounds.right, x + 1);
        bounds.bottom = std::max(bounds.bottom, y + 1);
      }
  return IsRectEmpty(&bounds) ? RECT{} : bounds;
}

std::string MemoryDc::Picture(const RECT& area, COLORREF ink) const {
  std::string picture;
  for (int y = area.top; y < area.bottom; ++y) {
    // One character per pixel and a newline per row, so a 16-by-1 area gives 17 characters.
    for (int x = area.left; x < area.right; ++x) picture += Pixel(x, y) == ink ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

namespace {
void PutLe(std::vector<uint8_t>& out, uint32_t value, int size) {
  // Writes the low `size` bytes of value, least significant first.
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> EncodeBmp4(int width, int height, const std::vector<uint8_t>& indexes) {
  // Each row of 4-bit pixels is padded to a multiple of 4 bytes. A width of 24 gives (96+31)/32*4
  // = 12 bytes, and a width of 5 gives 4 bytes.
  const uint32_t stride = (static_cast<uint32_t>(width) * 4 + 31) / 32 * 4;
  // The pixel data follows a 14-byte file header, a 40-byte info header and 16 palette entries of
  // 4 bytes, which puts it at offset 118.
  const uint32_t bits_at = 14 + 40 + 16 * 4;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // The file size is header plus pixels: 118 + 12*16 = 310 for the 24 by 16 gallery bitmap.
  PutLe(out, bits_at + stride * height, 4);
  PutLe(out, 0, 4);
  PutLe(out, bits_at, 4);
  PutLe(out, 40, 4);
  PutLe(out, width, 4);
  PutLe(out, height, 4);
  PutLe(out, 1, 2);   // planes
  PutLe(out, 4, 2);   // bits per pixel
  PutLe(out, 0, 4);   // uncompressed
  PutLe(out, stride * height, 4);
  PutLe(out, 3780, 4);
  PutLe(out, 3780, 4);
  PutLe(out, 16, 4);
  PutLe(out, 0, 4);
  for (uint32_t colour : kStandardPalette) PutLe(out, colour, 4);  // B, G, R, 0
  // The file stores rows bottom-up, so the last row of `indexes` is written first.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x)
      row[x / 2] |= static_cast<uint8_t>(indexes[y * width + x] << (x % 2 ? 0 : 4));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::string NameFromText(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name(text);
  // "Extract to:" becomes "Extract_to_".
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}
