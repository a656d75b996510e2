#pragma once
// Dialog units: a horizontal unit is a quarter of the dialog font's average
// character width, a vertical unit an eighth of its height.
#include "platform/win16/types.h"

struct DialogBaseUnits {
  int cx = 0;
  int cy = 0;
};

// The base units of the dialog font (8-point MS Sans Serif).
DialogBaseUnits DialogFontBaseUnits();

// Each coordinate is scaled on its own, rounded to the nearest pixel.
int DialogUnitsToPixelsX(int units, DialogBaseUnits base);
int DialogUnitsToPixelsY(int units, DialogBaseUnits base);
RECT DialogRectToPixels(const RECT& units, DialogBaseUnits base);
