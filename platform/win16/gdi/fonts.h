#pragma once
// The two raster fonts every DC can draw with, read from the embedded .FON
// files: System (the default font of a DC) and 8-point MS Sans Serif (dialogs).
#include "platform/win16/gdi/bitmap_font.h"
#include "platform/win16/types.h"

// Average character width (A-Z a-z, rounded) and height of the dialog font,
// from which dialog units are computed.
void GetDialogBaseUnits(int* cx, int* cy);

namespace win16::gdi {

// The dialog font's handle; like a stock object it is never counted or deleted.
HFONT GetDialogFont();

const BitmapFont& SystemBitmapFont();
const BitmapFont& DialogBitmapFont();

// Dialog base units of a font: its average character width (A-Z a-z, rounded)
// and its height.
void BaseUnitsOf(const BitmapFont& font, int* cx, int* cy);

}  // namespace win16::gdi
