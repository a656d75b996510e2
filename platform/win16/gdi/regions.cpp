// Rectangular regions and the clip region of a DC.
#include <algorithm>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/canvas.h"

using namespace win16::gdi;

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  return AddGdiObject(RegionObject{rect});
}

int SelectClipRgn(HDC hdc, HRGN region) {
  DeviceContext* dc = FindDc(hdc);
  if (!dc) return ERROR;
  if (region == 0) {
    dc->clip.reset();
  } else {
    const RegionObject* object = FindGdiObjectAs<RegionObject>(region);
    if (!object) return ERROR;
    dc->clip = object->rect;  // a copy: the caller may delete the region at once
  }
  return Canvas::Of(hdc)->ClipComplexity();
}
