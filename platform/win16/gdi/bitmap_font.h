#pragma once
// A Windows raster font (FNT resource) unpacked for drawing, and the reader of
// .FON files (NE executables whose RT_FONT resources are FNT images).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace win16::gdi {

struct Glyph {
  int width = 0;
  std::vector<uint8_t> ink;  // width x height, row-major, 1 where the pixel is set
};

struct BitmapFont {
  std::string face;
  int points = 0;
  int height = 0;  // pixel height of every glyph cell
  int ascent = 0;
  int average_width = 0;  // as stored in the font
  int weight = 0;
  uint8_t first_char = 0;
  uint8_t default_char = 0;  // absolute character code
  std::vector<Glyph> glyphs;  // first_char .. last_char

  // Characters outside the font's range draw as its default character.
  const Glyph& GlyphOf(uint8_t ch) const;
  int WidthOf(uint8_t ch) const { return GlyphOf(ch).width; }
};

// Every FNT resource in a .FON image; throws EConvertError when the image is
// not a well-formed NE file or a font in it is damaged.
std::vector<BitmapFont> ReadFonFile(std::span<const uint8_t> image);

// One FNT resource (versions 2.0 and 3.0).
BitmapFont ReadFntResource(std::span<const uint8_t> fnt);

}  // namespace win16::gdi
