/*
 * Reads the server's keysym table and modifier mapping, then answers which keysym a key press
 * means. LoadKeyboardMap first builds a map without roles so that RolesFrom can look up the
 * keysyms on each modifier's keys, then builds the final map with those roles. KeysymFor applies
 * group, Num Lock, Shift and Lock to the keysyms of one key code.
 */
#include "platform/win16/display/xcb_keyboard.h"

#include <cstdlib>
#include <memory>

namespace {
constexpr Keysym kModeSwitch = 0xFF7E, kNumLock = 0xFF7F, kCapsLock = 0xFFE5, kShiftLock = 0xFFE6;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

bool HasCase(Keysym keysym) { return UpperKeysym(keysym) != LowerKeysym(keysym); }

// The roles of the eight modifiers, from the keysyms of the keys that set them.
ModifierRoles RolesFrom(const KeyboardMap& map, const xcb_get_modifier_mapping_reply_t& mods) {
  ModifierRoles roles;
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(&mods);
  int per_modifier = mods.keycodes_per_modifier;
  for (int modifier = 0; modifier < 8; ++modifier) {
    for (int k = 0; k < per_modifier; ++k) {
      // Entries of 0 pad a modifier's list; a code below min_keycode_ has no keysyms.
      for (Keysym keysym : map.KeysymsOf(codes[modifier * per_modifier + k])) {
        uint16_t bit = static_cast<uint16_t>(1u << modifier);
        if (keysym == kNumLock) roles.num_lock = bit;
        if (keysym == kModeSwitch) roles.mode_switch = bit;
        // Caps Lock wins over Shift Lock on the Lock modifier whatever their order; Num Lock and
        // Mode_switch take the last modifier holding them.
        if (bit == kLockMask && keysym == kCapsLock) roles.lock = ModifierRoles::Lock::CapsLock;
        if (bit == kLockMask && keysym == kShiftLock && roles.lock != ModifierRoles::Lock::CapsLock)
          roles.lock = ModifierRoles::Lock::ShiftLock;
      }
    }
  }
  return roles;
}
}  // namespace

Keysym KeyboardMap::At(uint8_t keycode, int index) const {
  // Indexes past the key's column count, key codes below the first, and positions past the table's
  // end all give no symbol.
  if (keycode < min_keycode_ || index >= per_keycode_) return kNoSymbol;
  size_t at = static_cast<size_t>(keycode - min_keycode_) * per_keycode_ + index;
  return at < keysyms_.size() ? keysyms_[at] : kNoSymbol;
}

std::vector<Keysym> KeyboardMap::KeysymsOf(uint8_t keycode) const {
  std::vector<Keysym> list;
  for (int i = 0; i < per_keycode_; ++i)
    if (Keysym k = At(keycode, i); k != kNoSymbol) list.push_back(k);
  return list;
}

Keysym KeyboardMap::KeysymFor(uint8_t keycode, uint16_t state) const {
  // Mode_switch picks the second group, where the key has one.
  int group = (roles_.mode_switch & state) != 0 ? 1 : 0;
  // With Mode_switch held but an empty second group, the first group is used.
  if (group == 1 && At(keycode, 2) == kNoSymbol && At(keycode, 3) == kNoSymbol) group = 0;
  Keysym first = At(keycode, 2 * group), second = At(keycode, 2 * group + 1);
  if (second == kNoSymbol) {
    // A lone letter stands for its two cases; any other lone keysym for both levels.
    if (HasCase(first)) {
      second = UpperKeysym(first);
      first = LowerKeysym(first);
    } else {
      second = first;
    }
  }
  bool shift = (state & kShiftMask) != 0;
  bool lock = (state & kLockMask) != 0 && roles_.lock != ModifierRoles::Lock::Ignored;
  bool caps = lock && roles_.lock == ModifierRoles::Lock::CapsLock;
  // With Num Lock on a keypad key, Shift or Shift Lock picks the first level and otherwise the
  // second, the reverse of other keys; Caps Lock has no effect there.
  if ((roles_.num_lock & state) != 0 && IsKeypadKeysym(second))
    return shift || (lock && !caps) ? first : second;
  if (!shift && !lock) return first;
  // Caps Lock alone uppercases the first level: a key with 'a' and 'A' gives 'A', one with '1' and
  // '!' gives '1'.
  if (!shift && caps) return UpperKeysym(first);
  if (shift && caps) return UpperKeysym(second);
  return second;  // Shift, or Lock as Shift Lock
}

KeyboardMap LoadKeyboardMap(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  uint8_t min = setup->min_keycode, max = setup->max_keycode;
  // Both requests go out before either reply is awaited.
  auto keys_cookie = xcb_get_keyboard_mapping(connection, min, static_cast<uint8_t>(max - min + 1));
  auto mods_cookie = xcb_get_modifier_mapping(connection);
  Reply<xcb_get_keyboard_mapping_reply_t> keys(xcb_get_keyboard_mapping_reply(connection, keys_cookie, nullptr));
  Reply<xcb_get_modifier_mapping_reply_t> mods(xcb_get_modifier_mapping_reply(connection, mods_cookie, nullptr));
  // Without the keysym table the map is empty and every key yields no symbol; a missing modifier
  // reply only leaves the roles empty.
  if (!keys) return {};
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(keys.get());
  std::vector<Keysym> list(syms, syms + xcb_get_keyboard_mapping_keysyms_length(keys.get()));
  KeyboardMap without_roles(min, keys->keysyms_per_keycode, list, {});
  ModifierRoles roles = mods ? RolesFrom(without_roles, *mods) : ModifierRoles{};
  return KeyboardMap(min, keys->keysyms_per_keycode, std::move(list), roles);
}
