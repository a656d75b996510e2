#pragma once
// The X server's keyboard mapping: the keysyms of every key code and the
// modifiers that act as Num Lock, Mode_switch and Caps Lock, with the core
// protocol's rules for which keysym a press means.
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "platform/win16/display/xcb_keysyms.h"

// Bits of the modifier state in key events.
constexpr uint16_t kShiftMask = 1, kLockMask = 2, kControlMask = 4;

struct ModifierRoles {
  enum class Lock { Ignored, CapsLock, ShiftLock };
  uint16_t num_lock = 0;     // the modifier bit holding Num_Lock, 0 for none
  uint16_t mode_switch = 0;  // the modifier bit holding Mode_switch, 0 for none
  Lock lock = Lock::Ignored;
};

class KeyboardMap {
 public:
  KeyboardMap() = default;
  // `keysyms` holds `per_keycode` entries for each key code from `min_keycode` on.
  KeyboardMap(uint8_t min_keycode, int per_keycode, std::vector<Keysym> keysyms, ModifierRoles roles)
      : min_keycode_(min_keycode), per_keycode_(per_keycode), keysyms_(std::move(keysyms)), roles_(roles) {}

  // The keysym a press of `keycode` means with the modifier bits `state`.
  Keysym KeysymFor(uint8_t keycode, uint16_t state) const;
  // The keysyms listed for a key code (empty outside the mapping).
  std::vector<Keysym> KeysymsOf(uint8_t keycode) const;

 private:
  Keysym At(uint8_t keycode, int index) const;

  uint8_t min_keycode_ = 0;
  int per_keycode_ = 0;
  std::vector<Keysym> keysyms_;
  ModifierRoles roles_;
};

// Reads the mapping from the server; again after every MappingNotify.
KeyboardMap LoadKeyboardMap(xcb_connection_t* connection);
