// Creating, deleting and configuring device contexts.
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/gdi_state.h"

using namespace win16::gdi;

namespace {

// Returns 0 on a screen DC, or when the bitmap is selected into another DC. Otherwise it returns
// the previous bitmap.
HGDIOBJ SelectBitmap(HDC hdc, DeviceContext& dc, HBITMAP handle) {
  BitmapObject* bitmap = FindGdiObjectAs<BitmapObject>(handle);
  if (dc.is_screen || (bitmap->selected_into != 0 && bitmap->selected_into != hdc)) return 0;
  HBITMAP previous = dc.bitmap;
  // The old bitmap is released before the new one is marked. This order keeps a bitmap marked when
  // it is reselected into the same DC.
  if (BitmapObject* old = FindGdiObjectAs<BitmapObject>(previous)) old->selected_into = 0;
  // The shared 1 x 1 default bitmap may sit in any number of DCs.
  if (handle != DefaultDcBitmap()) bitmap->selected_into = hdc;
  dc.bitmap = handle;
  return previous;
}

template <typename Field>
Field Exchange(Field& field, Field value) {
  Field previous = field;
  field = value;
  return previous;
}

// The attribute calls answer `failure` for an unknown DC.
template <typename Field>
Field SetAttribute(HDC hdc, Field DeviceContext::*attribute, Field value, Field failure) {
  DeviceContext* dc = FindDc(hdc);
  // The pointer to member lets one helper set any DC attribute.
  return dc ? Exchange(dc->*attribute, value) : failure;
}

template <typename Field>
Field GetAttribute(HDC hdc, Field DeviceContext::*attribute, Field failure) {
  DeviceContext* dc = FindDc(hdc);
  return dc ? dc->*attribute : failure;
}

}  // namespace

HDC CreateScreenDC(POINT origin, std::vector<RECT> visible) {
  DeviceContext dc;
  dc.is_screen = true;
  dc.origin = origin;
  dc.visible = std::move(visible);
  return AddDc(std::move(dc));
}

void DeleteScreenDC(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  // Memory DCs and unknown handles are ignored here; DeleteDC removes memory DCs.
  if (dc && dc->is_screen) RemoveDc(hdc);
}

HDC CreateCompatibleDC(HDC hdc) {
  // 0 means compatible with the screen; an unknown nonzero handle fails.
  if (hdc != 0 && !FindDc(hdc)) return 0;
  DeviceContext dc;
  // Starting with the default bitmap means Canvas::Of can always find a surface for a new memory
  // DC.
  dc.bitmap = DefaultDcBitmap();
  return AddDc(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  // Screen DCs cannot be deleted here; they are removed only by DeleteScreenDC.
  if (!dc || dc->is_screen) return FALSE;
  // The selected bitmap becomes free to be selected elsewhere or deleted.
  if (BitmapObject* bitmap = FindGdiObjectAs<BitmapObject>(dc->bitmap)) bitmap->selected_into = 0;
  RemoveDc(hdc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ handle) {
  DeviceContext* dc = FindDc(hdc);
  ObjectEntry* object = FindGdiObject(handle);
  if (!dc || !object) return 0;
  if (std::holds_alternative<BrushObject>(object->data)) return Exchange(dc->brush, handle);
  if (std::holds_alternative<PenObject>(object->data)) return Exchange(dc->pen, handle);
  if (std::holds_alternative<FontObject>(object->data)) return Exchange(dc->font, handle);
  if (std::holds_alternative<BitmapObject>(object->data)) return SelectBitmap(hdc, *dc, handle);
  // Any object that is not a brush, pen, font or bitmap is handed to SelectClipRgn.
  return static_cast<HGDIOBJ>(SelectClipRgn(hdc, handle));  // regions answer with their type
}

int SetBkMode(HDC hdc, int mode) {
  // Other modes fail before the DC is looked up.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return SetAttribute(hdc, &DeviceContext::bk_mode, mode, 0);
}
int GetBkMode(HDC hdc) { return GetAttribute(hdc, &DeviceContext::bk_mode, 0); }

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  // The high byte is dropped, so 0x01000005 is stored as 0x000005.
  return SetAttribute(hdc, &DeviceContext::bk_color, color & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetBkColor(HDC hdc) { return GetAttribute(hdc, &DeviceContext::bk_color, CLR_INVALID); }

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  return SetAttribute(hdc, &DeviceContext::text_color, color & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetTextColor(HDC hdc) { return GetAttribute(hdc, &DeviceContext::text_color, CLR_INVALID); }
