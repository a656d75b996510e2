#pragma once
// The four message box icons, 32 x 32, drawn with GDI calls.
#include "platform/win16/types.h"

constexpr int kMessageBoxIconSize = 32;

// `icon` is the MB_ICON* part of a message box style; MB_ICON* 0 draws nothing.
void DrawMessageBoxIcon(HDC hdc, int x, int y, UINT icon);
