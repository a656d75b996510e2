#pragma once
// Small helpers for GDI tests: a memory DC with its own bitmap, ink searches,
// and a 4-bit .bmp encoder for bitmap resources.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"

inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }
inline void PrintTo(const RECT& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

// A memory DC drawing on a fresh width x height bitmap, filled with `background`.
// Releases both on destruction, so counts taken outside its lifetime balance.
class MemoryDc {
 public:
  MemoryDc(int width, int height, COLORREF background = RGB(255, 255, 255));
  ~MemoryDc();
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }

  COLORREF Pixel(int x, int y) const;
  // Smallest rectangle holding every pixel that is not `background`; empty
  // when there is none.
  RECT InkBounds(COLORREF background = RGB(255, 255, 255)) const;
  // Rows as strings, '#' for pixels of `ink`, '.' otherwise (for readable failures).
  std::string Picture(const RECT& area, COLORREF ink) const;

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ original_;
};

// A 4-bit bottom-up .bmp file image with the standard palette; `indexes` holds
// width x height palette indexes, top row first.
std::vector<uint8_t> EncodeBmp4(int width, int height, const std::vector<uint8_t>& indexes);

// A parameterised test's name from the case's text: letters and digits kept,
// every other character '_' (the only ones test names may hold), "" as "empty".
std::string NameFromText(std::string_view text);
