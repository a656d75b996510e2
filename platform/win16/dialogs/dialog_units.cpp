/*
 * Converts dialog units to pixels: horizontal units scale by base.cx/4 and vertical ones by
 * base.cy/8, rounded to the nearest pixel. A rectangle converts each edge on its own, so its pixel
 * width can differ from converting its width.
 */
#include "platform/win16/dialogs/dialog_units.h"

namespace {

// Multiply then divide with rounding to nearest, halves away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
  // The product is taken in long. With base.cx 7, 5 units give (35 + 2) / 4 = 9 and -5 give -9.
  long product = static_cast<long>(value) * numerator;
  long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

}  // namespace

int DialogUnitsToPixelsX(int units, DialogBaseUnits base) { return ScaleRounded(units, base.cx, 4); }
int DialogUnitsToPixelsY(int units, DialogBaseUnits base) { return ScaleRounded(units, base.cy, 8); }

RECT DialogRectToPixels(const RECT& units, DialogBaseUnits base) {
  return RECT{DialogUnitsToPixelsX(units.left, base), DialogUnitsToPixelsY(units.top, base),
              DialogUnitsToPixelsX(units.right, base), DialogUnitsToPixelsY(units.bottom, base)};
}
