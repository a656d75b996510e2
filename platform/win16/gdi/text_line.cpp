#include "platform/win16/gdi/text_line.h"

#include <cstring>

#include "platform/win16/gdi/fonts.h"

namespace win16::gdi {

std::string_view TextOf(const char* text, int count) {
  if (!text) return {};
  return std::string_view(text, count < 0 ? std::strlen(text) : static_cast<size_t>(count));
}

int LineWidth(const BitmapFont& font, std::string_view text) {
  int width = 0;
  for (char c : text) width += font.WidthOf(static_cast<uint8_t>(c));
  return width;
}

void PaintLine(Canvas& canvas, const DeviceContext& dc, int x, int y, std::string_view text,
               size_t underlined) {
  const BitmapFont& font = FontOf(dc);
  if (dc.bk_mode == OPAQUE)
    canvas.Fill({x, y, x + LineWidth(font, text), y + font.height}, PixelOf(dc.bk_color));
  uint32_t ink = PixelOf(dc.text_color);
  // The mnemonic underline sits one row below the baseline where the cell has room.
  int underline_row = font.ascent < font.height ? font.ascent : font.height - 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = font.GlyphOf(static_cast<uint8_t>(text[i]));
    // A repaint of part of a line (the changed end of a label) skips the rest pixel by pixel otherwise.
    if (!canvas.Touches({x, y, x + glyph.width, y + font.height})) {
      x += glyph.width;
      continue;
    }
    for (int row = 0; row < font.height; ++row)
      for (int col = 0; col < glyph.width; ++col)
        if (glyph.ink[static_cast<size_t>(row) * glyph.width + col]) canvas.Plot(x + col, y + row, ink);
    if (i == underlined) canvas.Fill({x, y + underline_row, x + glyph.width, y + underline_row + 1}, ink);
    x += glyph.width;
  }
}

}  // namespace win16::gdi
