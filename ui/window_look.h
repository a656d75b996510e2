#pragma once
// What every window of the program does alike: it centres itself on the
// screen when it is created and paints its controls on the button face.
#include "platform/win16/types.h"

// Moves the window, same size, without repainting, so that it sits in the
// middle of the screen (negative coordinates when it is larger than the screen).
void CentreOnScreen(HWND hwnd);
// Sets up a control's DC for text on the button face and returns `hbr` as the
// control's background.
HBRUSH ButtonFaceColours(HDC hdc);
