/*
 * Maps SDL key codes to virtual keys. Letters, digits and F1–F12 are mapped by offset within their
 * contiguous ranges, other keys by a linear search of a fixed table, and 0 is returned for
 * anything else.
 */
#include "platform/win16/display/sdl_keys.h"

#include "platform/win16/constants.h"

namespace {
struct KeyPair {
  SDL_Keycode sdl;
  uint16_t vk;
};

// Keys whose virtual key is not their character; the US layout's punctuation
// keys carry the codes of the keys at the same places.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},       {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},       {SDLK_SEMICOLON, VK_OEM_1}, {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA}, {SDLK_MINUS, VK_OEM_MINUS}, {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},     {SDLK_BACKQUOTE, VK_OEM_3}, {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5}, {SDLK_RIGHTBRACKET, VK_OEM_6}, {SDLK_QUOTE, VK_OEM_7},
};
}  // namespace

uint16_t VirtualKeyFromSdl(SDL_Keycode key) {
  // SDL letter codes are lowercase, while letter virtual keys are uppercase ASCII: SDLK_c gives
  // 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>('0' + (key - SDLK_0));
  // F1..F12 are consecutive in both SDL and the virtual keys, so F5 maps to VK_F1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(VK_F1 + (key - SDLK_F1));
  // Left and right modifiers share one virtual key, so either Shift gives VK_SHIFT.
  for (const KeyPair& pair : kKeys)
    if (pair.sdl == key) return pair.vk;
  // Translate treats 0 as a key to drop.
  return 0;
}
