// Handles, selection and the object counts.
#include <gtest/gtest.h>

#include <set>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/gdi/fonts.h"
#include "tests/win16/gdi/gdi_fixture.h"

using namespace win16::gdi;

namespace {

// A routine in the style of the program's painting code: everything it takes
// it gives back, so the counts it leaves are the counts it found.
void PaintWithTemporaryObjects(HDC hdc) {
  // The brush is never selected, so it can be deleted as soon as FillRect is done.
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 128));
  RECT r{2, 2, 20, 10};
  FillRect(hdc, &r, brush);
  DeleteObject(brush);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  // The pen is deselected by putting the old one back, and only then deleted.
  HGDIOBJ old_pen = SelectObject(hdc, pen);
  MoveToEx(hdc, 0, 0, nullptr);
  LineTo(hdc, 10, 10);
  SelectObject(hdc, old_pen);
  DeleteObject(pen);
  HRGN region = CreateRectRgn(0, 0, 5, 5);
  // The region is deleted while the DC still uses it as its clip, then the clip is removed.
  // Neither step may leave a region counted.
  SelectClipRgn(hdc, region);
  DeleteObject(region);
  SelectClipRgn(hdc, 0);
}

TEST(GdiObjects, CountsReturnToWhereTheyWere) {
  GdiObjectCounts before = GetGdiObjectCounts();
  {
    MemoryDc canvas(32, 32);
    GdiObjectCounts during = GetGdiObjectCounts();
    // The MemoryDc adds one DC and one bitmap but no brush, because its constructor deletes its
    // fill brush.
    EXPECT_EQ(during.dcs, before.dcs + 1);
    EXPECT_EQ(during.bitmaps, before.bitmaps + 1);
    EXPECT_EQ(during.brushes, before.brushes);
    PaintWithTemporaryObjects(canvas.dc());
    EXPECT_EQ(GetGdiObjectCounts(), during);
  }
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST(GdiObjects, EachKindIsCountedUntilDeleted) {
  GdiObjectCounts before = GetGdiObjectCounts();
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HPEN pen = CreatePen(PS_DOT, 1, 0);
  HRGN region = CreateRectRgn(0, 0, 1, 1);
  HDC screen = CreateScreenDC({0, 0}, {RECT{0, 0, 10, 10}});
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  GdiObjectCounts expected = before;
  // The screen DC counts as a DC too, which is why dcs goes up by two.
  expected.brushes++, expected.pens++, expected.regions++, expected.dcs += 2, expected.bitmaps++;
  EXPECT_EQ(GetGdiObjectCounts(), expected);
  std::set<HGDIOBJ> handles{brush, pen, region, bitmap};
  // The four handles are all different, and none of them is 0.
  EXPECT_EQ(handles.size(), 4u);
  EXPECT_EQ(handles.count(0), 0u);
  // && stops at the first failure, so any later objects would stay alive and the count check below
  // would fail as well.
  EXPECT_TRUE(DeleteObject(brush) && DeleteObject(pen) && DeleteObject(region) && DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(memory));
  // A screen DC is released with DeleteScreenDC, not DeleteDC.
  DeleteScreenDC(screen);
  EXPECT_EQ(GetGdiObjectCounts(), before);
  EXPECT_FALSE(DeleteObject(brush)) << "a deleted handle is dead";
}

TEST(GdiObjects, StockObjectsAreNeitherCountedNorDeleted) {
  GdiObjectCounts before = GetGdiObjectCounts();
  // DeleteObject reports success on each stock object, yet the same handle comes back afterwards
  // and the counts do not change.
  for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                    WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT}) {
    HGDIOBJ stock = GetStockObject(index);
    ASSERT_NE(stock, 0) << index;
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_EQ(GetStockObject(index), stock);
  }
  EXPECT_TRUE(DeleteObject(GetDialogFont()));
  EXPECT_EQ(GetGdiObjectCounts(), before);
  // Still usable after the attempted deletions.
  MemoryDc canvas(4, 4, RGB(0, 0, 0));
  RECT all{0, 0, 4, 4};
  EXPECT_TRUE(FillRect(canvas.dc(), &all, GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetPixel(canvas.dc(), 3, 3), RGB(255, 255, 255));
  // The previous font reported by SelectObject shows that a new DC starts with the SYSTEM_FONT
  // stock object.
  EXPECT_EQ(SelectObject(canvas.dc(), GetDialogFont()), GetStockObject(SYSTEM_FONT));
}

TEST(GdiObjects, SelectedObjectsCannotBeDeleted) {
  MemoryDc canvas(8, 8);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
  HGDIOBJ old = SelectObject(canvas.dc(), pen);
  EXPECT_EQ(old, GetStockObject(BLACK_PEN)) << "the default pen is the black one";
  // Both the selected pen and the MemoryDc's selected bitmap refuse deletion.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(canvas.bitmap()));
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 3, 0);
  // (1,0) lies on the line from (0,0) to (3,0), so it shows whether the pen still draws after the
  // refused deletion.
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(0, 255, 0)) << "the pen survived";
  EXPECT_EQ(SelectObject(canvas.dc(), old), pen);
  EXPECT_TRUE(DeleteObject(pen));
}

TEST(GdiObjects, ABitmapSitsInOneMemoryDcAtATime) {
  MemoryDc first(4, 4);
  HDC second = CreateCompatibleDC(first.dc());
  // The bitmap already sits in first's DC, so selecting it into second fails and returns 0.
  EXPECT_EQ(SelectObject(second, first.bitmap()), 0);
  HBITMAP spare = CreateCompatibleBitmap(second, 2, 2);
  HGDIOBJ default_bitmap = SelectObject(second, spare);
  EXPECT_NE(default_bitmap, 0);
  // Deleting the DC releases its bitmap for deletion.
  EXPECT_TRUE(DeleteDC(second));
  EXPECT_TRUE(DeleteObject(spare));
}

TEST(GdiObjects, ScreenAndMemoryDcsAreDeletedOnlyTheirOwnWay) {
  HDC screen = CreateScreenDC({0, 0}, {});
  // DeleteDC refuses a screen DC, and DeleteScreenDC ignores a memory DC.
  EXPECT_FALSE(DeleteDC(screen));
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 2, 2);
  EXPECT_EQ(SelectObject(screen, bitmap), 0) << "bitmaps go into memory DCs only";
  HDC memory = CreateCompatibleDC(screen);
  DeleteScreenDC(memory);
  EXPECT_EQ(GetBkMode(memory), OPAQUE) << "DeleteScreenDC left the memory DC alone";
  EXPECT_TRUE(DeleteDC(memory));
  DeleteScreenDC(screen);
  // A dead screen DC reads back a background mode of 0.
  EXPECT_EQ(GetBkMode(screen), 0);
  DeleteObject(bitmap);
}

TEST(GdiObjects, DcAttributesStartAtTheirDefaultsAndReturnPreviousValues) {
  MemoryDc canvas(1, 1);
  HDC dc = canvas.dc();
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // An unknown mode returns 0 and leaves the current mode as it was.
  EXPECT_EQ(SetBkMode(dc, 7), 0) << "unknown modes are refused";
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), RGB(255, 255, 255));
  EXPECT_EQ(SetTextColor(dc, RGB(4, 5, 6)), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(GetTextColor(dc), RGB(4, 5, 6));
  // A null DC gives CLR_INVALID.
  EXPECT_EQ(SetTextColor(0, 0), CLR_INVALID);
}

}  // namespace
