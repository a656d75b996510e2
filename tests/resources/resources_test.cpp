/*
 * Checks the program's installed resources: eight bitmaps load at their stated sizes with the
 * expected corner and edge pixels, without leaking GDI objects. Dialog templates are found by
 * class name whatever its case.
 */
#include <gtest/gtest.h>

#include "platform/win16/dialogs/dialog_template.h"
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/kernel.h"
#include "resources/install_resources.h"

namespace {

class Resources : public ::testing::Test {
 protected:
  // Resources are installed before every test, so LoadBitmap and FindDialogTemplate can find them.
  void SetUp() override { InstallResources(); }
};

TEST_F(Resources, PicturesLoadInTheirSizesWithTheDescribedEdges) {
  struct Case { WORD id; int width; int height; } cases[] = {
      {1, 16, 9}, {2, 16, 9}, {3, 16, 9}, {4, 16, 9}, {5, 16, 9}, {6, 16, 15}, {7, 16, 15}, {8, 16, 15}};
  GdiObjectCounts before = GetGdiObjectCounts();
  for (const Case& c : cases) {
    HBITMAP bitmap = LoadBitmap(GetProgramInstance(), MAKEINTRESOURCE(c.id));
    ASSERT_NE(bitmap, 0) << "bitmap " << c.id;
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Ids 1 to 5 start black at the corner and ids 6 to 8 white; the bottom-right pixel must
    // exist, and x equal to the width must be outside, which pins the width exactly.
    EXPECT_EQ(GetPixel(dc, 0, 0), c.id <= 5 ? RGB(0, 0, 0) : RGB(255, 255, 255)) << c.id;
    EXPECT_NE(GetPixel(dc, c.width - 1, c.height - 1), CLR_INVALID) << c.id;
    EXPECT_EQ(GetPixel(dc, c.width, 0), CLR_INVALID) << c.id;
    if (c.id <= 5) {
      EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255)) << "white top edge " << c.id;
      EXPECT_EQ(GetPixel(dc, 14, 7), RGB(128, 128, 128)) << "dark bottom edge " << c.id;
    }
    // The old bitmap goes back into the DC before the DC and the bitmap are deleted, so the GDI
    // counts checked after the loop can match those taken before it.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST_F(Resources, TemplatesAreFoundWithoutRegardToCase) {
  const DialogTemplate* main_dialog = FindDialogTemplate("QZWndClass");
  ASSERT_NE(main_dialog, nullptr);
  EXPECT_STREQ(main_dialog->caption, "Vorpa Self Extractor");
  EXPECT_STREQ(main_dialog->class_name, "QZWndClass");
  ASSERT_EQ(main_dialog->items.size(), 11u);
  EXPECT_EQ(main_dialog->items[0].id, 65535);
  ASSERT_NE(FindDialogTemplate("QZProgressClass"), nullptr);
  // The name is given in lower case, so this lookup succeeds only if case is ignored.
  EXPECT_EQ(FindDialogTemplate("qzcreatedialog")->items[2].cx, 113);
}

}  // namespace
