// The embedded .FON files parse into the expected faces and metrics.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/exceptions.h"
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/fonts.h"
#include "resources/fonts/embedded_fonts.h"

using namespace win16::gdi;

namespace {

TEST(Fonts, SystemFaceIsTheSixteenPixelBoldFont) {
  const BitmapFont& font = SystemBitmapFont();
  EXPECT_EQ(font.face, "System");
  EXPECT_EQ(font.height, 16);
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.first_char, 32);
  EXPECT_EQ(font.glyphs.size(), 224u);
}

TEST(Fonts, DialogFaceIsEightPointSansSerif) {
  const BitmapFont& font = DialogBitmapFont();
  EXPECT_EQ(font.face, "MS Sans Serif");
  EXPECT_EQ(font.points, 8);
  EXPECT_EQ(font.height, 13);
  EXPECT_EQ(font.ascent, 11);
}

TEST(Fonts, SansSerifFileHoldsThreeSizes) {
  std::vector<int> heights;
  for (const BitmapFont& font : ReadFonFile(EmbeddedSansSerifFon())) heights.push_back(font.height);
  EXPECT_EQ(heights, (std::vector<int>{13, 16, 20}));
}

TEST(Fonts, DialogBaseUnitsAreTheAlphabetAverage) {
  int cx = 0, cy = 0;
  GetDialogBaseUnits(&cx, &cy);
  EXPECT_EQ(cx, 6);
  EXPECT_EQ(cy, 13);
  EXPECT_EQ(DialogBitmapFont().average_width, 5);  // the stored average differs, and is not used
}

// The letter 'I' of the dialog font is a single vertical stroke; checks the
// column-strip decoding and the bit order.
TEST(Fonts, GlyphBitsDecodeInColumnStrips) {
  const BitmapFont& font = DialogBitmapFont();
  const Glyph& glyph = font.GlyphOf('I');
  ASSERT_GT(glyph.width, 0);
  int inked_columns = 0;
  for (int x = 0; x < glyph.width; ++x) {
    int ink = 0;
    for (int y = 0; y < font.height; ++y) ink += glyph.ink[y * glyph.width + x];
    if (ink) {
      ++inked_columns;
      EXPECT_EQ(ink, 9) << "column " << x;  // cap height of the 8-point face
    }
  }
  EXPECT_EQ(inked_columns, 1);
}

TEST(Fonts, CharactersOutsideTheFontDrawAsTheDefaultCharacter) {
  const BitmapFont& font = SystemBitmapFont();
  EXPECT_EQ(&font.GlyphOf(0x07), &font.GlyphOf(font.default_char));
}

TEST(Fonts, DamagedFilesAreRejected) {
  std::span<const uint8_t> good = EmbeddedSystemFon();
  std::vector<uint8_t> truncated(good.begin(), good.begin() + 400);
  EXPECT_THROW(ReadFonFile(truncated), EConvertError);
  std::vector<uint8_t> not_ne(good.begin(), good.end());
  not_ne[not_ne[0x3C] | not_ne[0x3D] << 8] = 'X';
  EXPECT_THROW(ReadFonFile(not_ne), EConvertError);
  std::vector<uint8_t> no_fonts(good.begin(), good.end());
  size_t ne = no_fonts[0x3C] | no_fonts[0x3D] << 8;
  size_t table = ne + (no_fonts[ne + 0x24] | no_fonts[ne + 0x25] << 8);
  no_fonts[table + 2] = no_fonts[table + 3] = 0;  // first type id 0 ends the table at once
  EXPECT_THROW(ReadFonFile(no_fonts), EConvertError);
}

}  // namespace
