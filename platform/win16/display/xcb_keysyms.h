#pragma once
// X keysyms to what the window system speaks: the virtual key of a key and the
// character (code page 1252) it types.
#include <cstdint>

using Keysym = uint32_t;

constexpr Keysym kNoSymbol = 0;

// 0 for keys the window system does not know (dead keys, multimedia keys).
uint16_t VirtualKeyFromKeysym(Keysym keysym);
// 0 for keysyms that type no character of code page 1252. Keys whose
// character the window system makes itself (Return, Tab, Backspace, Escape)
// answer 0 too.
uint8_t AnsiCharFromKeysym(Keysym keysym);

// Letter case of a keysym, for the Shift and Caps Lock rules; keysyms without
// case come back unchanged.
Keysym UpperKeysym(Keysym keysym);
Keysym LowerKeysym(Keysym keysym);
bool IsKeypadKeysym(Keysym keysym);
