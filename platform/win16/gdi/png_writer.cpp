/*
 * Writes a surface, or a rectangle of it, as an 8-bit RGB PNG through libpng's simplified API. The
 * area is first clipped to the surface. Its 0x00RRGGBB pixels are then unpacked row by row into a
 * packed R, G, B byte buffer, and libpng writes that buffer to the file.
 */
#include "platform/win16/gdi/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "platform/win16/gdi.h"

namespace win16::gdi {

bool WritePng(const Surface& surface, const RECT& area, const std::string& path) {
  RECT bounds{0, 0, surface.width, surface.height};
  RECT part;
  // An empty area, or one wholly outside the surface, returns false before libpng is called. Area
  // {-10,-10,5,5} on a 640 x 480 surface becomes {0,0,5,5}.
  if (!IntersectRect(&part, &area, &bounds)) return false;
  int width = part.right - part.left, height = part.bottom - part.top;
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(width) * height * 3);
  for (int y = part.top; y < part.bottom; ++y) {
    for (int x = part.left; x < part.right; ++x) {
      uint32_t pixel = surface.pixels[static_cast<size_t>(y) * surface.width + x];
      rgb.push_back(static_cast<uint8_t>(pixel >> 16));
      rgb.push_back(static_cast<uint8_t>(pixel >> 8));
      rgb.push_back(static_cast<uint8_t>(pixel));
    }
  }
  // libpng's simplified interface reports errors by its return value, so no
  // longjmp crosses C++ frames.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng that rows are packed at width * 3 bytes, which matches the
  // buffer built above.
  bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

bool WritePng(const Surface& surface, const std::string& path) {
  return WritePng(surface, RECT{0, 0, surface.width, surface.height}, path);
}

}  // namespace win16::gdi
