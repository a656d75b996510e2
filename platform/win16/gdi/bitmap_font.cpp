/*
 * Parses raster fonts from .FON images. ReadFonFile follows the MZ header to the NE header and its
 * resource table, and passes each RT_FONT resource as a byte span to ReadFntResource.
 * ReadFntResource reads the header metrics, then the per-character table, and unpacks each glyph's
 * column-strip bits through ReadGlyph. Every read goes through Reader, which throws EConvertError
 * via Damaged when an offset or length leaves the span. A damaged file therefore ends in an
 * exception rather than a partial font.
 */
#include "platform/win16/gdi/bitmap_font.h"

#include <algorithm>
#include <string>

#include "platform/runtime/exceptions.h"

namespace win16::gdi {

namespace {

// The RT_FONT type id as it appears in an NE resource table, with the integer-id bit 0x8000 set.
constexpr uint16_t kRtFont = 0x8008;

[[noreturn]] void Damaged(const std::string& what) { throw EConvertError("Bad font file: " + what); }

// Little-endian reads that refuse to leave the image.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t U8(size_t at) const {
    Need(at, 1);
    return bytes_[at];
  }
  uint16_t U16(size_t at) const {
    Need(at, 2);
    return static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  // Built from two checked 16-bit reads, so both halves are bounds-checked.
  uint32_t U32(size_t at) const { return U16(at) | static_cast<uint32_t>(U16(at + 2)) << 16; }
  std::span<const uint8_t> Slice(size_t at, size_t size) const {
    Need(at, size);
    return bytes_.subspan(at, size);
  }
  void Need(size_t at, size_t size) const {
    // Written so that at + size is never computed; at is checked first, so the subtraction cannot
    // wrap.
    if (at > bytes_.size() || size > bytes_.size() - at) Damaged("truncated");
  }

 private:
  std::span<const uint8_t> bytes_;
};

// FNT header fields used here (offsets from the start of the resource).
constexpr size_t kVersion = 0, kPoints = 68, kAscent = 74, kWeight = 83, kPixWidth = 86,
                 kPixHeight = 88, kAvgWidth = 91, kFirstChar = 95, kLastChar = 96,
                 kDefaultChar = 97, kFace = 105;
constexpr size_t kCharTableV2 = 118, kCharTableV3 = 148;

Glyph ReadGlyph(const Reader& fnt, size_t bits_at, int width, int height) {
  Glyph glyph;
  glyph.width = width;
  glyph.ink.assign(static_cast<size_t>(width) * height, 0);
  // Glyph bits run in 8-pixel-wide column strips, each `height` bytes, bit 7 leftmost.
  int strips = (width + 7) / 8;
  auto bits = fnt.Slice(bits_at, static_cast<size_t>(strips) * height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // For example, with width 10 and height 12, pixel (9, 3) is in strip 1 at byte 1 * 12 + 3 =
      // 15, bit 7 - 1 = 6.
      uint8_t byte = bits[static_cast<size_t>(x / 8) * height + y];
      glyph.ink[static_cast<size_t>(y) * width + x] = (byte >> (7 - x % 8)) & 1;
    }
  }
  return glyph;
}

std::string ReadFaceName(const Reader& fnt, size_t at) {
  std::string face;
  // Stops at a NUL, or after 64 characters. A name with no NUL before the end of the image throws.
  for (size_t i = at; face.size() < 64; ++i) {
    uint8_t c = fnt.U8(i);
    if (c == 0) break;
    face.push_back(static_cast<char>(c));
  }
  return face;
}

}  // namespace

const Glyph& BitmapFont::GlyphOf(uint8_t ch) const {
  size_t index = static_cast<size_t>(ch) - first_char;
  // A character below first_char wraps index to a huge value, and the explicit test catches it.
  // default_char is always in range because ReadFntResource clamps it and requires at least one
  // glyph.
  if (ch < first_char || index >= glyphs.size()) index = static_cast<size_t>(default_char) - first_char;
  return glyphs[index];
}

BitmapFont ReadFntResource(std::span<const uint8_t> bytes) {
  Reader fnt(bytes);
  uint16_t version = fnt.U16(kVersion);
  if (version != 0x200 && version != 0x300) Damaged("unsupported FNT version");
  // A nonzero pixel width marks a fixed-pitch font, whose layout is not read here.
  if (fnt.U16(kPixWidth) != 0) Damaged("fixed-pitch raster layout is not supported");
  BitmapFont font;
  font.points = fnt.U16(kPoints);
  font.height = fnt.U16(kPixHeight);
  font.ascent = fnt.U16(kAscent);
  font.weight = fnt.U16(kWeight);
  font.average_width = fnt.U16(kAvgWidth);
  font.first_char = fnt.U8(kFirstChar);
  uint8_t last_char = fnt.U8(kLastChar);
  // Guarantees a non-empty glyph range and a cell height of 1 to 255.
  if (last_char < font.first_char || font.height == 0 || font.height > 255) Damaged("bad metrics");
  // The stored value is an offset from first_char. For example, first 32 plus 96 gives 128. The
  // sum is unsigned so it cannot wrap at 255. Values past last_char fall back to first_char.
  unsigned default_char = font.first_char + fnt.U8(kDefaultChar);
  font.default_char = static_cast<uint8_t>(default_char > last_char ? font.first_char : default_char);
  // The face name is found through a 32-bit offset from the start of the resource.
  font.face = ReadFaceName(fnt, fnt.U32(kFace));

  bool v3 = version == 0x300;
  size_t table = v3 ? kCharTableV3 : kCharTableV2;
  // Version 2.0 entries are a 16-bit width plus a 16-bit bits offset. Version 3.0 entries widen
  // the offset to 32 bits.
  size_t entry_size = v3 ? 6 : 4;
  // ch is unsigned so that the loop still ends when last_char is 255.
  for (unsigned ch = font.first_char; ch <= last_char; ++ch) {
    size_t entry = table + (ch - font.first_char) * entry_size;
    int width = fnt.U16(entry);
    size_t bits_at = v3 ? fnt.U32(entry + 2) : fnt.U16(entry + 2);
    if (width > 255) Damaged("glyph too wide");
    font.glyphs.push_back(ReadGlyph(fnt, bits_at, width, font.height));
  }
  return font;
}

std::vector<BitmapFont> ReadFonFile(std::span<const uint8_t> image) {
  Reader fon(image);
  if (fon.U16(0) != 0x5A4D) Damaged("no MZ header");
  // The 32-bit offset of the NE header is read from 0x3C.
  size_t ne = fon.U32(0x3C);
  if (fon.U16(ne) != 0x454E) Damaged("no NE header");
  // The word at 0x24 of the NE header is the resource table offset relative to that header.
  size_t at = ne + fon.U16(ne + 0x24);  // resource table
  // Resource offsets and lengths are in units of 1 << shift. For example, with shift 4 a stored
  // 0x20 means byte 0x200.
  unsigned shift = fon.U16(at);
  if (shift > 16) Damaged("bad alignment shift");
  at += 2;
  std::vector<BitmapFont> fonts;
  // Type blocks: type id, count, 4 reserved bytes, then `count` 12-byte entries
  // (offset and length in alignment units, flags, id, 4 reserved bytes).
  while (uint16_t type = fon.U16(at)) {
    uint16_t count = fon.U16(at + 2);
    at += 8;
    for (uint16_t i = 0; i < count; ++i, at += 12) {
      // Entries of other types are skipped, but the loop still advances `at` past them.
      if (type != kRtFont) continue;
      size_t offset = static_cast<size_t>(fon.U16(at)) << shift;
      size_t length = static_cast<size_t>(fon.U16(at + 2)) << shift;
      // The offset must lie inside the image before the subtraction below can be done.
      fon.Need(offset, 1);
      length = std::min(length, image.size() - offset);  // the last block may be padded past the end
      fonts.push_back(ReadFntResource(fon.Slice(offset, length)));
    }
  }
  // An image with no RT_FONT resources throws rather than returning an empty list.
  if (fonts.empty()) Damaged("no font resources");
  return fonts;
}

}  // namespace win16::gdi
