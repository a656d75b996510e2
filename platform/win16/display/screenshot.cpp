#include "platform/win16/display/screenshot.h"

#include <png.h>

#include <cstring>

bool WritePng(const Surface& surface, const char* path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.width);
  image.height = static_cast<png_uint_32>(surface.height);
  // Pixels are 0x00RRGGBB words: in memory on a little-endian host B, G, R, X.
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint32_t> opaque(surface.pixels);
  for (uint32_t& p : opaque) p |= 0xFF000000u;
  int ok = png_image_write_to_file(&image, path, 0, opaque.data(), 0, nullptr);
  png_image_free(&image);
  return ok != 0;
}

bool SaveScreenshot(const char* path) { return WritePng(ScreenSurface(), path); }
