// Keysyms to virtual keys and code page 1252 characters.
#include <gtest/gtest.h>

#include "platform/win16/constants.h"
#include "platform/win16/display/xcb_keysyms.h"

namespace {
struct KeyCase {
  Keysym keysym;
  uint16_t vk;
  uint8_t ch;
};

constexpr KeyCase kKeyCases[] = {
    {'a', 'A', 'a'},                    // letters: the upper-case virtual key
    {'Q', 'Q', 'Q'},
    {'7', '7', '7'},
    {'!', '1', '!'},                    // a shifted digit keeps its key
    {';', VK_OEM_1, ';'},
    {'"', VK_OEM_7, '"'},
    {' ', VK_SPACE, ' '},
    {0xE9, VK_OEM_8, 0xE9},             // eacute: no US key, still typed
    {0xDF, VK_OEM_8, 0xDF},             // ssharp
    {0x20AC, VK_OEM_8, 0x80},           // EuroSign
    {0x1000153, VK_OEM_8, 0x9C},        // U+0153 oe through a Unicode keysym
    {0x1002122, VK_OEM_8, 0x99},        // U+2122 trade mark
    {0x10000E9, VK_OEM_8, 0xE9},        // Latin-1 written as a Unicode keysym
    {0x1000411, 0, 0},                  // Cyrillic: not in code page 1252
    {0x1000081, 0, 0},                  // a control character
    {0xFF0D, VK_RETURN, 0},             // Return: TranslateMessage makes '\r' itself
    {0xFE20, VK_TAB, 0},                // ISO_Left_Tab, what Shift+Tab sends
    {0xFF08, VK_BACK, 0},
    {0xFFE9, VK_MENU, 0},               // Alt_L
    {0xFFE5, VK_CAPITAL, 0},
    {0xFFC9, VK_F1 + 11, 0},            // F12
    {0xFFB3, VK_NUMPAD0 + 3, '3'},      // KP_3
    {0xFFAE, VK_DECIMAL, '.'},
    {0xFFAB, VK_ADD, '+'},
    {0xFF8D, VK_RETURN, 0},             // KP_Enter
    {0xFF95, VK_HOME, 0},               // KP_Home, the keypad without Num Lock
    {0xFF9F, VK_DELETE, 0},             // KP_Delete
    {0xFE51, 0, 0},                     // dead_acute
    {0x1008FF13, 0, 0},                 // a volume key
};

TEST(XcbKeysyms, GiveTheVirtualKeyAndTheAnsiCharacter) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(testing::Message() << "keysym 0x" << std::hex << c.keysym);
    EXPECT_EQ(VirtualKeyFromKeysym(c.keysym), c.vk);
    EXPECT_EQ(AnsiCharFromKeysym(c.keysym), c.ch);
  }
}

TEST(XcbKeysyms, ChangeCaseOfLatinAndUnicodeLetters) {
  struct CaseCase {
    Keysym lower, upper;
  };
  constexpr CaseCase kCases[] = {
      {'a', 'A'}, {0xE9, 0xC9}, {0xFE, 0xDE}, {0xFF, 0x1000178}, {0x1000153, 0x1000152},
  };
  for (const CaseCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "keysym 0x" << std::hex << c.lower);
    EXPECT_EQ(UpperKeysym(c.lower), c.upper);
    EXPECT_EQ(LowerKeysym(c.upper), c.lower);
  }
  // Without case: unchanged, whichever way.
  for (Keysym k : {Keysym{'1'}, Keysym{0xDF}, Keysym{0xF7}, Keysym{0x20AC}, Keysym{0xFF0D}}) {
    EXPECT_EQ(UpperKeysym(k), k);
    EXPECT_EQ(LowerKeysym(k), k);
  }
}
}  // namespace
