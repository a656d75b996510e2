// LoadBitmap: a bitmap resource of the module, decoded into a GDI bitmap.
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/bmp_image.h"
#include "platform/win16/gdi/gdi_state.h"
#include "platform/win16/kernel/resource_registry.h"

using namespace win16::gdi;

HBITMAP LoadBitmap(HINSTANCE instance, const char* name) {
  std::optional<ResourceData> resource = FindResourceData(ResourceType::Bitmap, name);
  if (!resource) return 0;
  std::optional<Surface> surface =
      DecodeBmpImage({static_cast<const uint8_t*>(resource->data), resource->size});
  if (!surface) return 0;
  return AddGdiObject(BitmapObject{std::move(*surface)});
}
