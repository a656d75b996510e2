// TextOut and GetTextExtent.
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/text_line.h"

using namespace win16::gdi;

BOOL TextOut(HDC hdc, int x, int y, const char* text, int count) {
  std::optional<Canvas> canvas = Canvas::Of(hdc);
  if (!canvas) return FALSE;
  // Paints with the DC's font, colours and background mode, with no character underlined; a count
  // of -1 draws up to the terminator.
  PaintLine(*canvas, *FindDc(hdc), x, y, TextOf(text, count));
  return TRUE;
}

DWORD GetTextExtent(HDC hdc, const char* text, int count) {
  const DeviceContext* dc = FindDc(hdc);
  if (!dc) return 0;
  const BitmapFont& font = FontOf(*dc);
  // The width goes in the low word and the font height in the high word; a width above 65535 is
  // cut by the WORD cast.
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(LineWidth(font, TextOf(text, count))),
                                     static_cast<WORD>(font.height)));
}
