// Which keysym a key press means: groups, Shift, Caps Lock, Shift Lock and
// Num Lock by the core protocol's rules.
#include <gtest/gtest.h>

#include "platform/win16/display/xcb_keyboard.h"

namespace {
// Modifier state bits: Num Lock is Mod2 (16) and the group switch is Mod5 (128); both reach
// KeyboardMap through ModifierRoles.
constexpr uint16_t kNumLock = 16, kModeSwitch = 128;  // Mod2, Mod5
constexpr Keysym kEacute = 0xE9, kCapitalEacute = 0xC9, kEuro = 0x20AC, kKeypadHome = 0xFF95,
                 kKeypad7 = 0xFFB7;
constexpr uint8_t kMinKeycode = 8;

// Four keysyms a key: two levels of group 1, then of group 2.
KeyboardMap MapWith(ModifierRoles::Lock lock) {
  // With kMinKeycode 8, keys[i] is keycode 8 + i, so the ten entries cover keycodes 8 to 17; keys
  // 0, 1, 8 and 9 are left value-initialized.
  std::vector<std::array<Keysym, 4>> keys(10);
  keys[2] = {'a', kNoSymbol, kNoSymbol, kNoSymbol};   // code 10: a lone letter
  keys[3] = {'1', '!', kNoSymbol, kNoSymbol};         // code 11
  keys[4] = {kEacute, '2', kNoSymbol, kNoSymbol};     // code 12: the French '2' key
  keys[5] = {kKeypadHome, kKeypad7, kNoSymbol, kNoSymbol};  // code 13
  keys[6] = {'e', 'E', kEuro, kNoSymbol};             // code 14: a second group
  keys[7] = {'q', 'Q', kNoSymbol, kNoSymbol};         // code 15: group 2 empty
  std::vector<Keysym> flat;
  // Flattened key after key, four keysyms each, which matches the 4 keysyms per keycode passed to
  // the constructor.
  for (const auto& key : keys) flat.insert(flat.end(), key.begin(), key.end());
  return KeyboardMap(kMinKeycode, 4, flat, ModifierRoles{kNumLock, kModeSwitch, lock});
}

struct PressCase {
  uint8_t keycode;
  uint16_t state;
  Keysym expected;
};

void Check(const KeyboardMap& map, std::initializer_list<PressCase> cases) {
  for (const PressCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key code " << int(c.keycode) << ", state " << c.state);
    EXPECT_EQ(map.KeysymFor(c.keycode, c.state), c.expected);
  }
}

TEST(KeyboardMap, CapsLockUpperCasesLettersOnly) {
  // Caps Lock upper-cases the level-1 keysym only when it has case, so é becomes É even though
  // that key's level 2 is '2'; on '1' it does nothing, Shift still selects level 2, and Control
  // leaves the keysym unchanged.
  Check(MapWith(ModifierRoles::Lock::CapsLock),
        {{10, 0, 'a'},
         {10, kShiftMask, 'A'},
         {10, kLockMask, 'A'},
         {10, kShiftMask | kLockMask, 'A'},
         {11, 0, '1'},
         {11, kShiftMask, '!'},
         {11, kLockMask, '1'},
         {12, 0, kEacute},
         {12, kLockMask, kCapitalEacute},
         {12, kShiftMask, '2'},
         {10, kControlMask, 'a'}});
}

TEST(KeyboardMap, ShiftLockActsAsShiftAndAnIgnoredLockNotAtAll) {
  // Shift Lock counts as Shift on every key, so on the keypad key it cancels Num Lock and gives
  // KP_Home; with Lock ignored, the Lock bit changes nothing.
  Check(MapWith(ModifierRoles::Lock::ShiftLock),
        {{10, kLockMask, 'A'}, {11, kLockMask, '!'}, {12, kLockMask, '2'}, {13, kNumLock | kLockMask, kKeypadHome}});
  Check(MapWith(ModifierRoles::Lock::Ignored), {{10, kLockMask, 'a'}, {11, kLockMask, '1'}});
}

TEST(KeyboardMap, NumLockPicksTheKeypadDigitAndShiftUndoesIt) {
  // Num Lock selects a keypad key's level 2, Shift reverses that while Caps Lock does not, and
  // keys off the keypad ignore Num Lock.
  Check(MapWith(ModifierRoles::Lock::CapsLock),
        {{13, 0, kKeypadHome},
         {13, kNumLock, kKeypad7},
         {13, kNumLock | kShiftMask, kKeypadHome},
         {13, kNumLock | kLockMask, kKeypad7},
         {11, kNumLock, '1'}});
}

TEST(KeyboardMap, ModeSwitchPicksTheSecondGroupWhereThereIsOne) {
  // The switch selects group 2 where the key has one; with no level 2 in that group, Shift keeps
  // the Euro. Key 15's empty group 2 falls back to group 1, where Shift still gives 'Q'.
  Check(MapWith(ModifierRoles::Lock::CapsLock),
        {{14, 0, 'e'},
         {14, kModeSwitch, kEuro},
         {14, kModeSwitch | kShiftMask, kEuro},
         {15, kModeSwitch, 'q'},
         {15, kModeSwitch | kShiftMask, 'Q'}});
}

TEST(KeyboardMap, KeyCodesOutsideTheMappingMeanNothing) {
  // Keycodes below 8 or above 17 have no keysyms, and a default-constructed map has none for any
  // keycode.
  Check(MapWith(ModifierRoles::Lock::CapsLock), {{7, 0, kNoSymbol}, {18, 0, kNoSymbol}, {255, 0, kNoSymbol}});
  EXPECT_TRUE(MapWith(ModifierRoles::Lock::CapsLock).KeysymsOf(255).empty());
  EXPECT_EQ(KeyboardMap().KeysymFor(10, 0), kNoSymbol);
}
}  // namespace
