#pragma once
// Host key codes to the virtual keys the window system speaks.
#include <SDL2/SDL_keycode.h>

#include <cstdint>

// 0 for keys the window system does not know.
uint16_t VirtualKeyFromSdl(SDL_Keycode key);
