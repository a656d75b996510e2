/*
 * Keeps the process-wide object and DC tables in one static, built on first use with the stock
 * brushes, pens, system font and a 1 x 1 default bitmap already in the object table. Handles from
 * the creation calls are slots in these tables. AddDc seeds each new DC with stock objects.
 * DeleteObject quietly keeps stock entries and refuses objects still selected into any DC.
 * GetGdiObjectCounts reports only non-stock entries.
 */
#include "platform/win16/gdi/gdi_state.h"

#include <array>
#include <memory>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/fonts.h"
#include "platform/win16/gdi/handle_table.h"

namespace win16::gdi {
namespace {

struct Tables {
  HandleTable<ObjectEntry> objects;
  HandleTable<DeviceContext> dcs;
  // Indexed by the stock object constant and zero-initialised, so an index that no AddStock call
  // fills stays 0, and GetStockObject returns 0 for it.
  std::array<HGDIOBJ, DEFAULT_PALETTE + 1> stock{};
  HBITMAP default_bitmap = 0;
};

// Marks the entry stock before adding it, so DeleteObject never removes it and GetGdiObjectCounts
// never counts it.
HGDIOBJ AddStock(Tables& t, ObjectEntry object) {
  object.stock = true;
  return t.objects.Add(std::make_unique<ObjectEntry>(std::move(object)));
}

Tables& State() {
  static Tables tables = [] {
    Tables t;
    t.stock[WHITE_BRUSH] = AddStock(t, {BrushObject{RGB(255, 255, 255)}});
    t.stock[LTGRAY_BRUSH] = AddStock(t, {BrushObject{RGB(192, 192, 192)}});
    t.stock[GRAY_BRUSH] = AddStock(t, {BrushObject{RGB(128, 128, 128)}});
    t.stock[DKGRAY_BRUSH] = AddStock(t, {BrushObject{RGB(64, 64, 64)}});
    t.stock[BLACK_BRUSH] = AddStock(t, {BrushObject{RGB(0, 0, 0)}});
    t.stock[NULL_BRUSH] = AddStock(t, {BrushObject{0, true}});
    t.stock[WHITE_PEN] = AddStock(t, {PenObject{PS_SOLID, 1, RGB(255, 255, 255)}});
    t.stock[BLACK_PEN] = AddStock(t, {PenObject{PS_SOLID, 1, RGB(0, 0, 0)}});
    t.stock[NULL_PEN] = AddStock(t, {PenObject{PS_NULL, 1, 0}});
    t.stock[SYSTEM_FONT] = AddStock(t, {FontObject{&SystemBitmapFont()}});
    // The default bitmap holds a single pixel of value 0.
    Surface one_pixel{1, 1, std::vector<uint32_t>(1, 0)};
    t.default_bitmap = AddStock(t, {BitmapObject{std::move(one_pixel)}});
    return t;
  }();
  return tables;
}

// Scans each DC's brush, pen, font and bitmap, so the cost grows with the number of live DCs.
bool IsSelectedAnywhere(HGDIOBJ handle) {
  bool selected = false;
  State().dcs.ForEach([&](const DeviceContext& dc) {
    if (dc.brush == handle || dc.pen == handle || dc.font == handle || dc.bitmap == handle)
      selected = true;
  });
  return selected;
}

}  // namespace

ObjectEntry* FindGdiObject(HGDIOBJ handle) { return State().objects.Find(handle); }

template <typename T>
HGDIOBJ AddGdiObject(T data) {
  return State().objects.Add(std::make_unique<ObjectEntry>(ObjectEntry{std::move(data)}));
}
template HGDIOBJ AddGdiObject(BrushObject);
template HGDIOBJ AddGdiObject(PenObject);
template HGDIOBJ AddGdiObject(BitmapObject);
template HGDIOBJ AddGdiObject(RegionObject);
template HGDIOBJ AddGdiObject(FontObject);

DeviceContext* FindDc(HDC hdc) { return State().dcs.Find(hdc); }

HDC AddDc(DeviceContext dc) {
  Tables& t = State();
  dc.brush = t.stock[WHITE_BRUSH];
  dc.pen = t.stock[BLACK_PEN];
  dc.font = t.stock[SYSTEM_FONT];
  return t.dcs.Add(std::make_unique<DeviceContext>(std::move(dc)));
}

void RemoveDc(HDC hdc) { State().dcs.Remove(hdc); }

HBITMAP DefaultDcBitmap() { return State().default_bitmap; }

const BitmapFont& FontOf(const DeviceContext& dc) {
  const FontObject* font = FindGdiObjectAs<FontObject>(dc.font);
  return font ? *font->font : SystemBitmapFont();
}

}  // namespace win16::gdi

using namespace win16::gdi;

HGDIOBJ GetStockObject(int index) {
  // An index outside the array gives 0 instead of reading past it.
  if (index < 0 || index >= static_cast<int>(State().stock.size())) return 0;
  return State().stock[index];
}

// Only the low 24 bits of the colour are kept.
HBRUSH CreateSolidBrush(COLORREF color) { return AddGdiObject(BrushObject{color & 0xFFFFFF}); }

HPEN CreatePen(int style, int width, COLORREF color) {
  // Any other style fails with handle 0. Widths below 1, zero and negative ones included, become
  // 1.
  if (style != PS_SOLID && style != PS_DOT && style != PS_NULL) return 0;
  return AddGdiObject(PenObject{style, width < 1 ? 1 : width, color & 0xFFFFFF});
}

BOOL DeleteObject(HGDIOBJ handle) {
  ObjectEntry* object = FindGdiObject(handle);
  if (!object) return FALSE;
  // A stock handle reports success but stays in the table.
  if (object->stock) return TRUE;
  // A selected object stays alive: the DC would otherwise draw with a dangling handle.
  if (IsSelectedAnywhere(handle)) return FALSE;
  State().objects.Remove(handle);
  return TRUE;
}

GdiObjectCounts GetGdiObjectCounts() {
  GdiObjectCounts counts;
  State().dcs.ForEach([&](const DeviceContext&) { ++counts.dcs; });
  State().objects.ForEach([&](const ObjectEntry& object) {
    if (object.stock) return;
    std::visit(
        [&](const auto& data) {
          using T = std::decay_t<decltype(data)>;
          if constexpr (std::is_same_v<T, BrushObject>) ++counts.brushes;
          if constexpr (std::is_same_v<T, PenObject>) ++counts.pens;
          if constexpr (std::is_same_v<T, BitmapObject>) ++counts.bitmaps;
          if constexpr (std::is_same_v<T, RegionObject>) ++counts.regions;
          if constexpr (std::is_same_v<T, FontObject>) ++counts.fonts;
        },
        object.data);
  });
  return counts;
}
