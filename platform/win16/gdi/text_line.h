#pragma once
// One line of text in a DC's font: its width, and painting it with the DC's
// text colour (and background colour when the background mode is OPAQUE).
#include <string_view>

#include "platform/win16/gdi/canvas.h"

namespace win16::gdi {

// The text a call names: `count` characters, or up to the terminator when count is -1.
std::string_view TextOf(const char* text, int count);

int LineWidth(const BitmapFont& font, std::string_view text);

// (x, y) is the top left of the line's cell. `underlined` is the index of a
// character to underline (a mnemonic), or npos for none.
void PaintLine(Canvas& canvas, const DeviceContext& dc, int x, int y, std::string_view text,
               size_t underlined = std::string_view::npos);

}  // namespace win16::gdi
