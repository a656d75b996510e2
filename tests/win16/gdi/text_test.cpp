// Measuring and drawing text: GetTextExtent, TextOut and DrawText placement,
// mnemonic underlines, line breaking and DT_CALCRECT.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/fonts.h"
#include "tests/win16/gdi/gdi_fixture.h"

using namespace win16::gdi;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);

// Widths summed from the fonts' own character tables by an independent reader.
struct ExtentCase {
  bool dialog_font;
  const char* text;
  int width;
};
// Lets gtest print a case as font and text instead of raw bytes.
void PrintTo(const ExtentCase& c, std::ostream* os) {
  *os << (c.dialog_font ? "dialog font" : "system font") << ", \"" << c.text << "\"";
}

class GetTextExtent_ : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(GetTextExtent_, GivesWidthInTheLowWordAndHeightInTheHigh) {
  const ExtentCase& c = GetParam();
  MemoryDc canvas(1, 1);
  if (c.dialog_font) SelectObject(canvas.dc(), GetDialogFont());
  DWORD extent = GetTextExtent(canvas.dc(), c.text, static_cast<int>(std::strlen(c.text)));
  EXPECT_EQ(LOWORD(extent), c.width);
  // Text in the dialog font is 13 pixels high and text in the system font 16, whatever the string.
  EXPECT_EQ(HIWORD(extent), c.dialog_font ? 13 : 16);
  EXPECT_EQ(GetTextExtent(canvas.dc(), c.text, -1), extent) << "-1 measures up to the terminator";
}

INSTANTIATE_TEST_SUITE_P(BothFonts, GetTextExtent_,
                         ::testing::Values(ExtentCase{true, "OK", 15}, ExtentCase{true, "Cancel", 33},
                                           ExtentCase{true, "Extract to:", 48},
                                           ExtentCase{true, "The quick brown fox", 97},
                                           ExtentCase{true, "", 0}, ExtentCase{false, "OK", 19},
                                           ExtentCase{false, "Cancel", 44},
                                           ExtentCase{false, "Extract to:", 65},
                                           ExtentCase{false, "The quick brown fox", 129}),
                         [](const ::testing::TestParamInfo<ExtentCase>& info) {
                           // For example "Dialog_Extract_to_", or "Dialog_empty" for the empty
                           // string.
                           return (info.param.dialog_font ? "Dialog_" : "System_") + NameFromText(info.param.text);
                         });

TEST(GetTextExtent, CountsOnlyTheGivenCharacters) {
  MemoryDc canvas(1, 1);
  SelectObject(canvas.dc(), GetDialogFont());
  // Only the first 7 characters are measured.
  EXPECT_EQ(LOWORD(GetTextExtent(canvas.dc(), "Extract to:", 7)), 33);  // "Extract"
}

TEST(TextOut, OpaqueModeFillsExactlyTheTextCell) {
  MemoryDc canvas(40, 30);
  SetBkColor(canvas.dc(), kRed);
  TextOut(canvas.dc(), 3, 4, "OK", 2);
  // In OPAQUE mode the whole cell of "OK" in the system font, 19x16, is painted, so even its
  // corner pixel is red.
  EXPECT_EQ(canvas.InkBounds(), (RECT{3, 4, 3 + 19, 4 + 16}));
  EXPECT_EQ(canvas.Pixel(3, 4), kRed);
  MemoryDc clear(40, 30);
  SetBkMode(clear.dc(), TRANSPARENT);
  TextOut(clear.dc(), 3, 4, "OK", 2);
  RECT ink = clear.InkBounds();
  // In TRANSPARENT mode the only pixels that change are black glyph pixels. They lie within the
  // cell horizontally and strictly inside it vertically.
  EXPECT_EQ(clear.Picture(ink, kBlack).find_first_not_of("#.\n"), std::string::npos)
      << "only text-coloured ink on the untouched background";
  EXPECT_GT(ink.left, 3 - 1);
  EXPECT_LT(ink.right, 3 + 19 + 1);
  EXPECT_GT(ink.top, 4);
  EXPECT_LT(ink.bottom, 4 + 16);
}

// With an opaque red background the painted cell shows exactly where DrawText put the line.
RECT CellOf(const char* text, RECT box, UINT format) {
  // The box is taken by value, so whatever DrawText does to it stays inside this helper.
  MemoryDc canvas(120, 50);
  SelectObject(canvas.dc(), GetDialogFont());
  SetBkColor(canvas.dc(), kRed);
  DrawText(canvas.dc(), text, -1, &box, format);
  RECT cell = canvas.InkBounds();
  // The cell is all red or black; no other pixel was touched.
  EXPECT_EQ(cell, canvas.InkBounds(kWhite));
  return cell;
}

TEST(DrawText, AlignsSingleLinesInsideTheRectangle) {
  // In the dialog font "OK" is 15x13. Centring gives left 4+(61-15)/2 = 27 and top 6+(33-13)/2 =
  // 16. Right and bottom alignment give left 65-15 = 50 and top 39-13 = 26.
  RECT box{4, 6, 65, 39};  // 61 x 33
  EXPECT_EQ(CellOf("OK", box, DT_SINGLELINE | DT_LEFT), (RECT{4, 6, 19, 19}));
  EXPECT_EQ(CellOf("OK", box, DT_SINGLELINE | DT_CENTER | DT_VCENTER), (RECT{4 + 23, 6 + 10, 4 + 38, 6 + 23}));
  EXPECT_EQ(CellOf("OK", box, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM), (RECT{50, 26, 65, 39}));
  EXPECT_EQ(CellOf("OK", box, DT_VCENTER | DT_CENTER), (RECT{4 + 23, 6, 4 + 38, 19}))
      << "vertical centring applies to single lines only";
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
  RECT box{10, 10, 30, 40};
  // The 97-wide text is clipped to the 20-wide box. With DT_NOCLIP it runs to 10+97 = 107.
  EXPECT_EQ(CellOf("The quick brown fox", box, DT_SINGLELINE | DT_CENTER), (RECT{10, 10, 30, 23}));
  EXPECT_EQ(CellOf("The quick brown fox", box, DT_SINGLELINE | DT_NOCLIP), (RECT{10, 10, 10 + 97, 23}));
}

TEST(DrawText, AmpersandUnderlinesTheNextCharacter) {
  MemoryDc canvas(60, 20);
  SelectObject(canvas.dc(), GetDialogFont());
  SetBkMode(canvas.dc(), TRANSPARENT);
  RECT box{2, 3, 60, 20};
  DrawText(canvas.dc(), "E&xtract", -1, &box, DT_SINGLELINE);
  // The line lies on the row below the baseline (ascent 11), under 'x' only:
  // 'E' is 7 pixels wide, 'x' 5.
  int row = 3 + 11;
  // The 16 characters cover x from 2 to 17: 7 dots under 'E', 5 marks under 'x', then 4 dots.
  EXPECT_EQ(canvas.Picture({2, row, 18, row + 1}, kBlack), ".......#####....\n");
  MemoryDc plain(60, 20);
  SelectObject(plain.dc(), GetDialogFont());
  DrawText(plain.dc(), "E&xtract", -1, &box, DT_SINGLELINE | DT_NOPREFIX);
  RECT measured = box;
  DrawText(plain.dc(), "E&xtract", -1, &measured, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  // "Extract" is 33 wide; with DT_NOPREFIX the '&' is drawn as well and adds 6.
  EXPECT_EQ(measured.right - measured.left, 33 + 6) << "the '&' is shown";
  EXPECT_EQ(plain.Picture({2, row, 60, row + 1}, kBlack).find('#'), std::string::npos);
}

struct CalcCase {
  const char* text;
  UINT format;
  int box_width;
  // The size DT_CALCRECT is expected to produce.
  int width, height;  // of the calculated rectangle
};
void PrintTo(const CalcCase& c, std::ostream* os) {
  *os << "\"";
  // Newlines and carriage returns are shown as escapes so each case prints on one line.
  for (const char* p = c.text; *p != '\0'; ++p) *os << (*p == '\n' ? "\\n" : *p == '\r' ? "\\r" : std::string(1, *p));
  *os << "\", format " << c.format << ", box " << c.box_width << " wide";
}

class DrawTextCalcRect : public ::testing::TestWithParam<CalcCase> {};

TEST_P(DrawTextCalcRect, SetsRightAndBottomAndDrawsNothing) {
  const CalcCase& c = GetParam();
  MemoryDc canvas(100, 60);
  SelectObject(canvas.dc(), GetDialogFont());
  // The bottom of 50 is only a starting value; DT_CALCRECT replaces right and bottom.
  RECT rect{5, 7, 5 + c.box_width, 50};
  int height = DrawText(canvas.dc(), c.text, -1, &rect, c.format | DT_CALCRECT);
  EXPECT_EQ(rect, (RECT{5, 7, 5 + c.width, 7 + c.height}));
  EXPECT_EQ(height, c.height);
  EXPECT_EQ(canvas.InkBounds(), RECT{});
}

// "&OK" measures like "OK" because the prefix is hidden, while "A&&B" shows one '&' and gives 20.
// Empty text is still one line high, and "\r\n" breaks like "\n". With a width of 50 the words
// fall as "The quick" (48) and "brown fox" (46). At 47, 48 no longer fits and three lines result.
// At 10 each word gets its own line, 4 lines in all. Without DT_WORDBREAK the text stays one
// 97-wide line.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextCalcRect,
    ::testing::Values(CalcCase{"OK", DT_SINGLELINE | DT_VCENTER, 90, 15, 13},
                      CalcCase{"&OK", DT_SINGLELINE, 90, 15, 13},
                      CalcCase{"A&&B", DT_SINGLELINE, 90, 20, 13},
                      CalcCase{"", DT_SINGLELINE, 90, 0, 13},
                      CalcCase{"Extract\nto:", 0, 90, 33, 26},
                      CalcCase{"Extract\r\nto:", 0, 90, 33, 26},
                      CalcCase{"The quick brown fox", DT_WORDBREAK, 50, 48, 26},
                      CalcCase{"The quick brown fox", DT_WORDBREAK, 47, 46, 39},
                      CalcCase{"The quick brown fox", DT_WORDBREAK, 10, 29, 52},
                      CalcCase{"The quick brown fox", 0, 50, 97, 13}),
    [](const ::testing::TestParamInfo<CalcCase>& info) {
      const CalcCase& c = info.param;
      // For example "The_quick_brown_fox_In50_WordBreak".
      return NameFromText(c.text) + "_In" + std::to_string(c.box_width) +
             ((c.format & DT_WORDBREAK) != 0 ? "_WordBreak" : "");
    });

TEST(DrawText, WordBreakDrawsEachLineBelowTheLast) {
  MemoryDc canvas(80, 60);
  SelectObject(canvas.dc(), GetDialogFont());
  SetBkColor(canvas.dc(), kRed);
  RECT box{0, 0, 50, 60};
  // The return value is the height of the two 13-pixel lines.
  EXPECT_EQ(DrawText(canvas.dc(), "The quick brown fox", -1, &box, DT_WORDBREAK | DT_CENTER), 26);
  // Line one, "The quick" (48 wide), then "brown fox" (46), each centred.
  EXPECT_EQ(canvas.Pixel(0, 0), kWhite);
  EXPECT_EQ(canvas.Pixel(1, 0), kRed);
  EXPECT_EQ(canvas.Pixel(49, 0), kWhite);
  EXPECT_EQ(canvas.Pixel(1, 13), kWhite);
  EXPECT_EQ(canvas.Pixel(2, 13), kRed);
  EXPECT_EQ(canvas.Pixel(47, 13), kRed);
  EXPECT_EQ(canvas.Pixel(48, 13), kWhite);
  EXPECT_EQ(canvas.InkBounds(), (RECT{1, 0, 49, 26}));
}

}  // namespace
