#include "platform/win16/dialogs/dialog_units.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, ScaleEachCoordinateWithRounding) {
  DialogBaseUnits base{6, 13};
  // The main dialog's size: 219 x 142 units.
  EXPECT_EQ(DialogUnitsToPixelsX(219, base), 329);  // 328.5 rounds up
  EXPECT_EQ(DialogUnitsToPixelsY(142, base), 231);  // 230.75
  RECT r = DialogRectToPixels(RECT{8, 36, 130, 136}, base);
  EXPECT_EQ(r.left, 12);
  EXPECT_EQ(r.top, 59);   // 58.5
  EXPECT_EQ(r.right, 195);
  EXPECT_EQ(r.bottom, 221);
  EXPECT_EQ(DialogUnitsToPixelsX(-3, base), -5);  // -4.5 rounds away from zero
}

}  // namespace
