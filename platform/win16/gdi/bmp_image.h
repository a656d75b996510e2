#pragma once
// Bitmap resources are stored as complete .bmp file images (file header,
// BITMAPINFOHEADER, palette, bottom-up rows padded to 4 bytes), so that real
// .bmp files can be embedded as they are. Pictures are 4-bit with the standard
// 16-colour palette; 1- and 8-bit palette images decode the same way.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/win16/gdi/device.h"

namespace win16::gdi {

// The 16 colours of the VGA palette in their usual order, as surface pixels.
inline constexpr std::array<uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// nullopt when the image is damaged or of a kind not decoded here (compressed,
// or without a palette).
std::optional<Surface> DecodeBmpImage(std::span<const uint8_t> file);

}  // namespace win16::gdi
