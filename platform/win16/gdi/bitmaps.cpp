// Bitmaps in memory and block transfers between DCs.
#include <new>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/canvas.h"

using namespace win16::gdi;

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (!FindDc(hdc) || width < 0 || height < 0 || width > 0x7FFF || height > 0x7FFF) return 0;
  // A zero-sized request gets a 1 x 1 bitmap, as on Windows.
  if (width == 0 || height == 0) width = height = 1;
  try {
    Surface surface{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0)};
    return AddGdiObject(BitmapObject{std::move(surface)});
  } catch (const std::bad_alloc&) {
    return 0;  // out of memory is a failed call, as on Windows
  }
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  std::optional<Canvas> to = Canvas::Of(dest);
  std::optional<Canvas> from = Canvas::Of(src);
  if (!to || !from) return FALSE;
  // The source is read straight from its surface, as the display does; only
  // the destination is clipped.
  RECT block{sx, sy, sx + width, sy + height};
  OffsetRect(&block, from->origin().x, from->origin().y);
  to->Copy(x, y, from->surface(), block);
  return TRUE;
}
