#pragma once
// GDI's own state: the object and DC tables behind the handles, shared by the
// files that implement the calls.
#include <optional>
#include <variant>
#include <vector>

#include "platform/win16/constants.h"
#include "platform/win16/gdi/bitmap_font.h"
#include "platform/win16/gdi/device.h"

namespace win16::gdi {

struct BrushObject {
  COLORREF color = 0;
  bool hollow = false;
};
struct PenObject {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};
struct BitmapObject {
  Surface surface;
  HDC selected_into = 0;  // a bitmap is selected into at most one memory DC
};
struct RegionObject {
  RECT rect;
};
struct FontObject {
  const BitmapFont* font = nullptr;
};

// The table entry behind an object handle.
struct ObjectEntry {
  std::variant<BrushObject, PenObject, BitmapObject, RegionObject, FontObject> data;
  bool stock = false;  // never counted, never deleted
};

struct DeviceContext {
  bool is_screen = false;
  POINT origin;                 // screen DCs: where logical (0,0) lies on the screen
  std::vector<RECT> visible;    // screen DCs: screen coordinates drawing may touch
  HBITMAP bitmap = 0;           // memory DCs: the surface drawn on
  HBRUSH brush = 0;
  HPEN pen = 0;
  HFONT font = 0;
  std::optional<RECT> clip;     // selected clip region, logical coordinates
  int bk_mode = OPAQUE;
  COLORREF bk_color = RGB(255, 255, 255);
  COLORREF text_color = RGB(0, 0, 0);
  POINT position;               // current pen position
};

ObjectEntry* FindGdiObject(HGDIOBJ handle);
template <typename T>
T* FindGdiObjectAs(HGDIOBJ handle) {
  ObjectEntry* object = FindGdiObject(handle);
  return object ? std::get_if<T>(&object->data) : nullptr;
}
// Returns 0 when the table is full.
template <typename T>
HGDIOBJ AddGdiObject(T data);
DeviceContext* FindDc(HDC hdc);
// Gives a new DC the default brush, pen and font; returns 0 when the table is full.
HDC AddDc(DeviceContext dc);
void RemoveDc(HDC hdc);

// The 1 x 1 bitmap a new memory DC starts with.
HBITMAP DefaultDcBitmap();
// The font a DC draws with when no valid one is selected.
const BitmapFont& FontOf(const DeviceContext& dc);

// Surface pixels are 0x00RRGGBB, COLORREF is 0x00BBGGRR.
constexpr uint32_t PixelOf(COLORREF color) {
  return static_cast<uint32_t>(GetRValue(color)) << 16 | GetGValue(color) << 8 | GetBValue(color);
}
constexpr COLORREF ColorOf(uint32_t pixel) {
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace win16::gdi
