#pragma once
// The message box's own push buttons: a small window class that paints a
// Windows 3.1 push button, follows the mouse while pressed and reports a
// click to its parent as WM_COMMAND (id, BN_CLICKED). Which button is the
// default (thick border, focus rectangle) the box decides.
#include "platform/win16/types.h"

// Registers the class when it is not there yet; answers its name.
const char* MessageBoxButtonClass();
// The box tells a button whether it is the default one: wParam TRUE or FALSE.
constexpr UINT kSetDefaultButton = 0x0400 + 0x300;
