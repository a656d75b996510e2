/*
 * Decodes uncompressed 1-, 4- and 8-bit palette .bmp images into a Surface. It reads the file and
 * info headers with Le, rejects anything outside those kinds or with sides over 0x7FFF, and loads
 * the palette as 0x00RRGGBB. It then maps each row's packed indices through the palette, returning
 * nullopt on any failed check.
 */
#include "platform/win16/gdi/bmp_image.h"

#include <cstdlib>

namespace win16::gdi {

namespace {

uint32_t Le(std::span<const uint8_t> bytes, size_t at, size_t size) {
  uint32_t value = 0;
  // Reads `size` bytes little-endian, from the last byte down. It does no bounds check: the checks
  // against file.size() before each group of reads keep these offsets inside the file.
  for (size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
  return value;
}

constexpr size_t kFileHeaderSize = 14, kInfoHeaderSize = 40;
constexpr int kMaxSide = 0x7FFF;

}  // namespace

std::optional<Surface> DecodeBmpImage(std::span<const uint8_t> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return std::nullopt;
  size_t bits_at = Le(file, 10, 4);
  size_t info = kFileHeaderSize;
  size_t info_size = Le(file, info, 4);
  int width = static_cast<int32_t>(Le(file, info + 4, 4));
  int32_t raw_height = static_cast<int32_t>(Le(file, info + 8, 4));
  unsigned bit_count = Le(file, info + 14, 2);
  uint32_t compression = Le(file, info + 16, 4);
  uint32_t colours_used = Le(file, info + 32, 4);
  if (info_size < kInfoHeaderSize || compression != 0) return std::nullopt;
  if (bit_count != 1 && bit_count != 4 && bit_count != 8) return std::nullopt;
  bool top_down = raw_height < 0;
  // The 64-bit abs avoids overflow on INT32_MIN. Too tall a height becomes 0 and is rejected
  // below.
  int height = std::abs(static_cast<int64_t>(raw_height)) > kMaxSide ? 0 : std::abs(raw_height);
  if (width <= 0 || width > kMaxSide || height == 0) return std::nullopt;

  // colours_used of 0 means a full 2^bit_count palette.
  size_t palette_size = colours_used ? colours_used : size_t{1} << bit_count;
  size_t palette_at = info + info_size;
  if (palette_size > (size_t{1} << bit_count) || palette_at + palette_size * 4 > file.size()) return std::nullopt;
  // The table is always full size, so any masked index is valid. Entries the file omits stay
  // black.
  std::vector<uint32_t> palette(size_t{1} << bit_count, 0);
  // The bytes B, G, R read little-endian give 0x00RRGGBB directly.
  for (size_t i = 0; i < palette_size; ++i) palette[i] = Le(file, palette_at + i * 4, 3);  // B, G, R

  // Rows pad to 4 bytes. For example, width 10 at 4 bits is 40 bits, which rounds to 64 bits, or 8
  // bytes.
  size_t stride = (static_cast<size_t>(width) * bit_count + 31) / 32 * 4;
  if (bits_at > file.size() || stride * height > file.size() - bits_at) return std::nullopt;
  Surface surface{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  unsigned mask = (1u << bit_count) - 1;
  for (int y = 0; y < height; ++y) {
    size_t row = bits_at + stride * (top_down ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      size_t bit = static_cast<size_t>(x) * bit_count;
      // The leftmost pixel sits in the high bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0.
      unsigned index = file[row + bit / 8] >> (8 - bit_count - bit % 8) & mask;
      surface.pixels[static_cast<size_t>(y) * width + x] = palette[index];
    }
  }
  return surface;
}

}  // namespace win16::gdi
