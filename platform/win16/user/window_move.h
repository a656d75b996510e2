#pragma once
// Moving a window by its system menu's Move: the arrow keys move it a step
// at a time and the mouse moves it as far as the pointer goes; Enter or a
// click leaves it there, Escape puts it back where it was.
#include "platform/win16/types.h"

inline constexpr int kMoveStep = 8;  // pixels per arrow key press

void MoveWindowByUser(HWND hwnd);
