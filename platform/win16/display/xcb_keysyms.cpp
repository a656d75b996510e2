#include "platform/win16/display/xcb_keysyms.h"

#include "platform/runtime/charset.h"
#include "platform/win16/constants.h"

namespace {
// Keysyms of Latin-1 are the code points themselves; other characters are
// the code point plus this offset.
constexpr Keysym kUnicodeKeysymBase = 0x01000000;
constexpr Keysym kEuroSign = 0x20AC;

struct KeyPair {
  Keysym keysym;
  uint16_t vk;
};

// Function and keypad keys, and the punctuation of the US keyboard (both
// levels) named by the key it sits on, as the virtual keys do.
constexpr KeyPair kKeys[] = {
    {0xFF08, VK_BACK},       {0xFF09, VK_TAB},       {0xFE20, VK_TAB},        // BackSpace, Tab, ISO_Left_Tab
    {0xFF0D, VK_RETURN},     {0xFF1B, VK_ESCAPE},    {0xFFFF, VK_DELETE},     // Return, Escape, Delete
    {0xFF50, VK_HOME},       {0xFF51, VK_LEFT},      {0xFF52, VK_UP},         // Home, Left, Up
    {0xFF53, VK_RIGHT},      {0xFF54, VK_DOWN},      {0xFF55, VK_PRIOR},      // Right, Down, Prior
    {0xFF56, VK_NEXT},       {0xFF57, VK_END},       {0xFF63, VK_INSERT},     // Next, End, Insert
    {0xFFE1, VK_SHIFT},      {0xFFE2, VK_SHIFT},     {0xFFE3, VK_CONTROL},    // Shift_L/R, Control_L
    {0xFFE4, VK_CONTROL},    {0xFFE5, VK_CAPITAL},   {0xFFE7, VK_MENU},       // Control_R, Caps_Lock, Meta_L
    {0xFFE8, VK_MENU},       {0xFFE9, VK_MENU},      {0xFFEA, VK_MENU},       // Meta_R, Alt_L, Alt_R
    {0xFF7F, VK_NUMLOCK},    {0xFF8D, VK_RETURN},    {0xFF80, VK_SPACE},      // Num_Lock, KP_Enter, KP_Space
    {0xFF89, VK_TAB},        {0xFF95, VK_HOME},      {0xFF96, VK_LEFT},       // KP_Tab, KP_Home, KP_Left
    {0xFF97, VK_UP},         {0xFF98, VK_RIGHT},     {0xFF99, VK_DOWN},       // KP_Up, KP_Right, KP_Down
    {0xFF9A, VK_PRIOR},      {0xFF9B, VK_NEXT},      {0xFF9C, VK_END},        // KP_Prior, KP_Next, KP_End
    {0xFF9D, VK_CLEAR},      {0xFF9E, VK_INSERT},    {0xFF9F, VK_DELETE},     // KP_Begin, KP_Insert, KP_Delete
    {0xFFAA, VK_MULTIPLY},   {0xFFAB, VK_ADD},       {0xFFAC, VK_SEPARATOR},  // KP_Multiply, KP_Add, KP_Separator
    {0xFFAD, VK_SUBTRACT},   {0xFFAE, VK_DECIMAL},   {0xFFAF, VK_DIVIDE},     // KP_Subtract, KP_Decimal, KP_Divide
    {' ', VK_SPACE},         {';', VK_OEM_1},        {':', VK_OEM_1},
    {'=', VK_OEM_PLUS},      {'+', VK_OEM_PLUS},     {',', VK_OEM_COMMA},
    {'<', VK_OEM_COMMA},     {'-', VK_OEM_MINUS},    {'_', VK_OEM_MINUS},
    {'.', VK_OEM_PERIOD},    {'>', VK_OEM_PERIOD},   {'/', VK_OEM_2},
    {'?', VK_OEM_2},         {'`', VK_OEM_3},        {'~', VK_OEM_3},
    {'[', VK_OEM_4},         {'{', VK_OEM_4},        {'\\', VK_OEM_5},
    {'|', VK_OEM_5},         {']', VK_OEM_6},        {'}', VK_OEM_6},
    {'\'', VK_OEM_7},        {'"', VK_OEM_7},
};

// The shifted digits of the US keyboard, in the order of the digit keys 0 to 9.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// The characters of the keypad, KP_Multiply (0xFFAA) to KP_9 (0xFFB9).
constexpr char kKeypadChars[] = "*+,-./0123456789";
constexpr Keysym kKeypadMultiply = 0xFFAA, kKeypadNine = 0xFFB9;

// The code point a keysym stands for; 0 for none.
char32_t CodePointOf(Keysym keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return keysym;
  if (keysym == kEuroSign) return keysym;
  if (keysym > kUnicodeKeysymBase && keysym <= kUnicodeKeysymBase + 0x10FFFF) return keysym - kUnicodeKeysymBase;
  return 0;
}

Keysym KeysymOf(char32_t code_point) {
  return code_point <= 0xFF ? code_point : kUnicodeKeysymBase + code_point;
}

}  // namespace

uint16_t VirtualKeyFromKeysym(Keysym keysym) {
  if (keysym >= 'a' && keysym <= 'z') return static_cast<uint16_t>(keysym - 'a' + 'A');
  if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9')) return static_cast<uint16_t>(keysym);
  if (keysym >= 0xFFB0 && keysym <= 0xFFB9) return static_cast<uint16_t>(VK_NUMPAD0 + (keysym - 0xFFB0));
  if (keysym >= 0xFFBE && keysym <= 0xFFC9) return static_cast<uint16_t>(VK_F1 + (keysym - 0xFFBE));  // F1..F12
  for (int digit = 0; digit < 10; ++digit)
    if (keysym == static_cast<Keysym>(kShiftedDigits[digit])) return static_cast<uint16_t>('0' + digit);
  for (const KeyPair& pair : kKeys)
    if (pair.keysym == keysym) return pair.vk;
  // Letters and signs the US keyboard lacks (é on a French keyboard, ß on a
  // German one) share one key code; their character comes with the key.
  return AnsiCharFromKeysym(keysym) ? VK_OEM_8 : 0;
}

uint8_t AnsiCharFromKeysym(Keysym keysym) {
  if (keysym >= kKeypadMultiply && keysym <= kKeypadNine) return static_cast<uint8_t>(kKeypadChars[keysym - kKeypadMultiply]);
  if (keysym == 0xFF80) return ' ';  // KP_Space
  if (keysym == 0xFFBD) return '=';  // KP_Equal
  char32_t c = CodePointOf(keysym);
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;  // controls and keysyms of no character
  int byte = AnsiByteOf(c);
  return byte < 0 ? 0 : static_cast<uint8_t>(byte);
}

namespace {
Keysym WithCase(Keysym keysym, char32_t (*change)(char32_t)) {
  char32_t c = CodePointOf(keysym);
  char32_t changed = c ? change(c) : c;
  return changed == c ? keysym : KeysymOf(changed);
}
}  // namespace

Keysym UpperKeysym(Keysym keysym) { return WithCase(keysym, UpperCodePoint); }
Keysym LowerKeysym(Keysym keysym) { return WithCase(keysym, LowerCodePoint); }

bool IsKeypadKeysym(Keysym keysym) { return keysym >= 0xFF80 && keysym <= 0xFFBD; }
