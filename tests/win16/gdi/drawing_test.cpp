// Pixels of rectangles, lines, clipping, the focus rectangle and BitBlt.
#include <gtest/gtest.h>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/kernel/resource_registry.h"
#include "tests/win16/gdi/gdi_fixture.h"

namespace {

// COLORREF values from RGB, compared with GetPixel and used to pick the ink in Picture.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);

// A one-pixel frame around (1, 1) - (5, 4) on a 6 x 5 canvas.
constexpr const char* kFramePicture =
    "......\n"
    ".####.\n"
    ".#..#.\n"
    ".####.\n"
    "......\n";

// Reads the shared screen surface directly; it holds 0xRRGGBB, so RGB(0, 0, 255) reads back here
// as 0x0000FF, the byte order reversed from a COLORREF.
uint32_t ScreenPixel(int x, int y) { return ScreenSurface().pixels[y * ScreenSurface().width + x]; }

TEST(FillRect, CoversLeftAndTopEdgesButNotRightAndBottom) {
  MemoryDc canvas(8, 6);
  HBRUSH red = CreateSolidBrush(kRed);
  // Columns 2 to 4 and rows 1 to 3 are filled; the right edge x = 5 and bottom edge y = 4 are not.
  RECT r{2, 1, 5, 4};
  EXPECT_TRUE(FillRect(canvas.dc(), &r, red));
  EXPECT_EQ(canvas.Picture({0, 0, 8, 6}, kRed),
            "........\n"
            "..###...\n"
            "..###...\n"
            "..###...\n"
            "........\n"
            "........\n");
  // Off-surface and empty rectangles paint nothing and do not fault.
  RECT outside{-50, -50, 100, 100}, empty{5, 5, 5, 9};
  FillRect(canvas.dc(), &empty, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(canvas.InkBounds(), r);
  FillRect(canvas.dc(), &outside, GetStockObject(NULL_BRUSH));
  EXPECT_EQ(canvas.InkBounds(), r) << "the null brush paints nothing";
  FillRect(canvas.dc(), &outside, red);
  // The oversized rectangle is clipped to the 8 x 6 canvas, so every pixel turns red and the
  // picture has no '.'.
  EXPECT_EQ(canvas.Picture({0, 0, 8, 6}, kRed).find('.'), std::string::npos);
  DeleteObject(red);
}

TEST(FrameRect, PaintsTheOnePixelBorder) {
  MemoryDc canvas(6, 5);
  // The frame covers columns 1 to 4 and rows 1 to 3, the pixels just inside the exclusive right
  // and bottom edges.
  RECT r{1, 1, 5, 4};
  FrameRect(canvas.dc(), &r, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(canvas.Picture({0, 0, 6, 5}, kBlack), kFramePicture);
}

struct LineCase {
  POINT from, to;
  const char* picture;  // 6 x 4
};
// gtest prints a parameter with PrintTo in failure messages, showing the two end points instead of
// raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
}

class LineTo_ : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTo_, DrawsUpToButExcludingTheEndPoint) {
  MemoryDc canvas(6, 4);
  const LineCase& c = GetParam();
  MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc(), c.to.x, c.to.y));
  EXPECT_EQ(canvas.Picture({0, 0, 6, 4}, kBlack), c.picture);
  // MoveToEx reports the previous current position, which LineTo must have left at the end point.
  POINT position;
  MoveToEx(canvas.dc(), 0, 0, &position);
  EXPECT_EQ(position.x, c.to.x);
  EXPECT_EQ(position.y, c.to.y);
}

// Each line stops one pixel short of its end point whichever way it runs: right to left from 4 to
// 1 leaves x = 0 blank. A zero-length line draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Pictures, LineTo_,
    ::testing::Values(
        LineCase{{0, 1}, {4, 1}, "......\n####..\n......\n......\n"},
        LineCase{{4, 1}, {0, 1}, "......\n.####.\n......\n......\n"},
        LineCase{{2, 0}, {2, 3}, "..#...\n..#...\n..#...\n......\n"},
        LineCase{{0, 0}, {3, 3}, "#.....\n.#....\n..#...\n......\n"},
        LineCase{{0, 0}, {5, 2}, "##....\n..##..\n....#.\n......\n"},
        LineCase{{3, 2}, {3, 2}, "......\n......\n......\n......\n"}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
      // The generated names, for example From0_1To4_1, use only letters, digits and underscores,
      // as gtest requires.
      const LineCase& c = info.param;
      return "From" + std::to_string(c.from.x) + "_" + std::to_string(c.from.y) + "To" + std::to_string(c.to.x) + "_" +
             std::to_string(c.to.y);
    });

TEST(LineTo, JoinedSegmentsTraceAClosedFrameWithoutGapsOrOverlaps) {
  MemoryDc canvas(6, 5);
  // A dotted pen over a transparent background draws every other pixel from the start: from x = 1
  // to 5, exclusive, that is x = 1 and 3, and the gaps keep their old colour.
  HPEN dot = CreatePen(PS_DOT, 1, kRed);
  HGDIOBJ old = SelectObject(canvas.dc(), dot);
  SetBkMode(canvas.dc(), TRANSPARENT);
  MoveToEx(canvas.dc(), 1, 1, nullptr);
  LineTo(canvas.dc(), 5, 1);
  EXPECT_EQ(canvas.Picture({0, 0, 6, 2}, kRed), "......\n.#.#..\n") << "dotted, gaps left alone";
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  MoveToEx(canvas.dc(), 1, 1, nullptr);
  // Each segment leaves out its end point, which the next segment draws first, so every corner is
  // drawn exactly once; the last segment ends at (1, 1), which the first one drew.
  for (POINT p : {POINT{4, 1}, POINT{4, 3}, POINT{1, 3}, POINT{1, 1}}) LineTo(canvas.dc(), p.x, p.y);
  EXPECT_EQ(canvas.Picture({0, 0, 6, 5}, kBlack), kFramePicture);
  SelectObject(canvas.dc(), old);
  DeleteObject(dot);
}

TEST(Clipping, SelectedRegionIsACopyAndNullRemovesIt) {
  MemoryDc canvas(8, 8);
  HRGN region = CreateRectRgn(2, 2, 5, 6);
  EXPECT_EQ(SelectClipRgn(canvas.dc(), region), SIMPLEREGION);
  // SelectClipRgn copies the region, so deleting the caller's handle succeeds and the clip stays
  // in force.
  EXPECT_TRUE(DeleteObject(region)) << "the DC keeps its own copy";
  RECT all{0, 0, 8, 8};
  FillRect(canvas.dc(), &all, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(canvas.InkBounds(), (RECT{2, 2, 5, 6}));
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), CLR_INVALID) << "outside the clip reads as invalid";
  HRGN outside = CreateRectRgn(20, 20, 30, 30);
  // A region lying wholly outside the canvas leaves an empty clip, reported as NULLREGION.
  EXPECT_EQ(SelectClipRgn(canvas.dc(), outside), NULLREGION);
  DeleteObject(outside);
  // Selecting 0 removes the clip; the whole surface remains, one rectangle, hence SIMPLEREGION.
  EXPECT_EQ(SelectClipRgn(canvas.dc(), 0), SIMPLEREGION);
  FillRect(canvas.dc(), &all, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(canvas.InkBounds(), all);
}

// A window at (100, 50) whose right part is covered by another window.
class ScreenDcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResizeScreen(200, 120);
    // A 200 x 120 screen with a DC whose logical origin is (100, 50). The visible area is 30 x 20
    // at the top and 40 x 10 below, so screen x 130 to 139 on rows 50 to 69 is covered.
    hdc_ = CreateScreenDC({100, 50}, {RECT{100, 50, 130, 70}, RECT{100, 70, 140, 80}});
  }
  void TearDown() override {
    DeleteScreenDC(hdc_);
    ResizeScreen(640, 480);
  }
  HDC hdc_ = 0;
};

TEST_F(ScreenDcTest, DrawingLandsAtTheOriginClippedToVisibleRectsAndClipRegion) {
  RECT big{-10, -10, 100, 100};
  FillRect(hdc_, &big, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(ScreenPixel(100, 50), 0xFFFFFFu);
  EXPECT_EQ(ScreenPixel(129, 69), 0xFFFFFFu);
  EXPECT_EQ(ScreenPixel(130, 69), 0u) << "covered";
  EXPECT_EQ(ScreenPixel(139, 79), 0xFFFFFFu);
  EXPECT_EQ(ScreenPixel(99, 50), 0u);
  EXPECT_EQ(ScreenPixel(100, 80), 0u);
  HRGN region = CreateRectRgn(5, 15, 100, 100);
  // In screen terms the clip is (105, 65) onwards; intersected with the visible rectangles it
  // leaves (105, 65, 130, 70) and (105, 70, 140, 80), two pieces, hence COMPLEXREGION.
  EXPECT_EQ(SelectClipRgn(hdc_, region), COMPLEXREGION) << "two visible pieces remain";
  DeleteObject(region);
  FillRect(hdc_, &big, GetStockObject(GRAY_BRUSH));
  EXPECT_EQ(ScreenPixel(105, 65), 0x808080u);
  EXPECT_EQ(ScreenPixel(104, 65), 0xFFFFFFu);
  EXPECT_EQ(ScreenPixel(105, 64), 0xFFFFFFu);
  EXPECT_EQ(ScreenPixel(135, 75), 0x808080u);
  EXPECT_EQ(GetPixel(hdc_, 5, 15), RGB(128, 128, 128)) << "GetPixel reads logical coordinates";
}

TEST_F(ScreenDcTest, BitBltCopiesBetweenScreenAndMemory) {
  MemoryDc memory(4, 4, kRed);
  SetPixel(memory.dc(), 0, 0, RGB(0, 0, 255));
  // Logical (2, 3) is screen (102, 53), so the 4 x 4 block lands on x 102 to 105 and y 53 to 56,
  // with the blue corner at (102, 53).
  EXPECT_TRUE(BitBlt(hdc_, 2, 3, 4, 4, memory.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(ScreenPixel(102, 53), 0x0000FFu);
  EXPECT_EQ(ScreenPixel(105, 56), 0xFF0000u);
  EXPECT_EQ(ScreenPixel(106, 56), 0u);
  MemoryDc back(4, 4, kWhite);
  // back(x, y) takes screen (101 + x, 52 + y), so the blue corner lands at (1, 1) and red fills
  // the rest of the lower-right 3 x 3.
  EXPECT_TRUE(BitBlt(back.dc(), 0, 0, 4, 4, hdc_, 1, 2, SRCCOPY));
  EXPECT_EQ(back.Picture({0, 0, 4, 4}, kRed),
            "....\n"
            "..##\n"
            ".###\n"
            ".###\n");
  EXPECT_EQ(GetPixel(back.dc(), 1, 1), RGB(0, 0, 255));
  EXPECT_FALSE(BitBlt(back.dc(), 0, 0, 4, 4, hdc_, 0, 0, 0x00EE0086)) << "only SRCCOPY";
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapReadsBeforeWriting) {
  MemoryDc canvas(6, 1, kWhite);
  SetPixel(canvas.dc(), 0, 0, kRed);
  SetPixel(canvas.dc(), 1, 0, kBlack);
  // A three-pixel copy one place right: the result red, red, black, white shows each source pixel
  // was read before being overwritten; a left-to-right copy without that would smear red across.
  BitBlt(canvas.dc(), 1, 0, 3, 1, canvas.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(canvas.Picture({0, 0, 6, 1}, kRed), "##....\n");
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 0), kBlack);
}

TEST(LoadBitmap, DecodesAFourBitResourceWithTheStandardPalette) {
  // 3 x 2: every fourth palette entry, and an odd width to exercise row padding.
  std::vector<uint8_t> bmp = EncodeBmp4(3, 2, {0, 4, 9, 12, 14, 15});
  RegisterResource(ResourceType::Bitmap, MAKEINTRESOURCE(501), bmp.data(), bmp.size());
  GdiObjectCounts before = GetGdiObjectCounts();
  HBITMAP bitmap = LoadBitmap(1, MAKEINTRESOURCE(501));
  ASSERT_NE(bitmap, 0);
  EXPECT_EQ(GetGdiObjectCounts().bitmaps, before.bitmaps + 1);
  {
    MemoryDc target(5, 4, kWhite);
    HDC source = CreateCompatibleDC(target.dc());
    HGDIOBJ old = SelectObject(source, bitmap);
    EXPECT_TRUE(BitBlt(target.dc(), 1, 1, 3, 2, source, 0, 0, SRCCOPY));
    // The expected colours are those of palette indices 0, 4, 9, 12, 14 and 15, in the order given
    // to EncodeBmp4.
    COLORREF expected[2][3] = {{RGB(0, 0, 0), RGB(0, 0, 128), RGB(255, 0, 0)},
                               {RGB(0, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)}};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(GetPixel(target.dc(), 1 + x, 1 + y), expected[y][x]) << x << "," << y;
    // Pixels just past the 3 x 2 copy, to its right and below it, keep the canvas white.
    EXPECT_EQ(GetPixel(target.dc(), 4, 1), kWhite);
    EXPECT_EQ(GetPixel(target.dc(), 1, 3), kWhite);
    SelectObject(source, old);
    DeleteDC(source);
  }
  DeleteObject(bitmap);
  // Deselecting, deleting the memory DC and then the bitmap must bring every GDI object count back
  // to its value before LoadBitmap.
  EXPECT_EQ(GetGdiObjectCounts(), before);
  EXPECT_EQ(LoadBitmap(1, MAKEINTRESOURCE(502)), 0) << "missing resource";
  // Dropping 4 bytes, the size of one padded 3-pixel row, leaves too little data for the image.
  std::vector<uint8_t> cut(bmp.begin(), bmp.end() - 4);
  RegisterResource(ResourceType::Bitmap, MAKEINTRESOURCE(503), cut.data(), cut.size());
  EXPECT_EQ(LoadBitmap(1, MAKEINTRESOURCE(503)), 0) << "truncated image";
}

TEST(DrawFocusRect, InvertsEveryOtherFramePixelAndUndoesItself) {
  MemoryDc canvas(7, 5, kWhite);
  RECT r{1, 1, 6, 5};
  // The inverted pixels are the frame pixels with x + y even, for example (1, 1), (3, 1) and (2,
  // 4); white turns black.
  DrawFocusRect(canvas.dc(), &r);
  EXPECT_EQ(canvas.Picture({0, 0, 7, 5}, kBlack),
            ".......\n"
            ".#.#.#.\n"
            ".......\n"
            ".#...#.\n"
            "..#.#..\n");
  // Inverting the same pixels again restores white, so no ink remains.
  DrawFocusRect(canvas.dc(), &r);
  EXPECT_EQ(canvas.InkBounds(), RECT{});
}

TEST(Rectangles, Arithmetic) {
  RECT r;
  SetRect(&r, 10, 20, 30, 40);
  // Inflating by (2, -3) moves left and right out by 2 and top and bottom in by 3: {8, 23, 32,
  // 37}.
  InflateRect(&r, 2, -3);
  EXPECT_EQ(r, (RECT{8, 23, 32, 37}));
  OffsetRect(&r, -8, 1);
  EXPECT_EQ(r, (RECT{0, 24, 24, 38}));
  EXPECT_TRUE(PtInRect(&r, {0, 24}));
  // The right edge is exclusive, so x = 24 is outside a rectangle whose right edge is 24.
  EXPECT_FALSE(PtInRect(&r, {24, 30}));
  RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, c{10, 0, 20, 10}, out;
  EXPECT_TRUE(IntersectRect(&out, &a, &b));
  EXPECT_EQ(out, (RECT{5, 5, 10, 10}));
  EXPECT_FALSE(IntersectRect(&out, &a, &c)) << "touching edges do not overlap";
  // A failed intersection leaves the output rectangle empty.
  EXPECT_TRUE(IsRectEmpty(&out));
  EXPECT_TRUE(UnionRect(&out, &a, &b));
  EXPECT_EQ(out, (RECT{0, 0, 20, 20}));
  RECT empty{};
  // Union with an empty rectangle yields the other rectangle unchanged.
  EXPECT_TRUE(UnionRect(&out, &empty, &c));
  EXPECT_TRUE(EqualRect(&out, &c));
  SetRectEmpty(&r);
  EXPECT_TRUE(IsRectEmpty(&r));
}

}  // namespace
