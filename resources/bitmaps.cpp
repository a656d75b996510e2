/*
 * Registers the eight embedded images as bitmap resources numbered 1 to 8, in the order of the
 * accessor functions.
 */
#include "resources/bitmaps.h"

#include <array>
#include <cstdint>
#include <span>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/resource_registry.h"

std::span<const uint8_t> EmbeddedBitmap1();
std::span<const uint8_t> EmbeddedBitmap2();
std::span<const uint8_t> EmbeddedBitmap3();
std::span<const uint8_t> EmbeddedBitmap4();
std::span<const uint8_t> EmbeddedBitmap5();
std::span<const uint8_t> EmbeddedBitmap6();
std::span<const uint8_t> EmbeddedBitmap7();
std::span<const uint8_t> EmbeddedBitmap8();

void InstallBitmaps() {
  const std::array<std::span<const uint8_t>, 8> images = {
      EmbeddedBitmap1(), EmbeddedBitmap2(), EmbeddedBitmap3(), EmbeddedBitmap4(),
      EmbeddedBitmap5(), EmbeddedBitmap6(), EmbeddedBitmap7(), EmbeddedBitmap8()};
  // Resource IDs are one-based: images[0] becomes bitmap 1 and images[7] bitmap 8. Each
  // registration passes the span's data pointer and its byte size.
  for (size_t i = 0; i < images.size(); ++i)
    RegisterResource(ResourceType::Bitmap, MAKEINTRESOURCE(static_cast<WORD>(i + 1)), images[i].data(),
                     images[i].size());
}
