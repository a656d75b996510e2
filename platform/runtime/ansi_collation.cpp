#include "platform/runtime/ansi_collation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "platform/runtime/charset.h"

namespace {

// Every character of the set in sorting order, each letter in its lower-case
// form only (its capital takes the same place). Unassigned codes count as
// control characters.
std::string CollationOrder() {
  std::string order;
  auto add = [&order](std::initializer_list<int> codes) {
    for (int c : codes) order += static_cast<char>(c);
  };
  auto add_range = [&order](int first, int last) {
    for (int c = first; c <= last; ++c) order += static_cast<char>(c);
  };
  add_range(0x00, 0x1F);
  add({0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D});
  add({' ', 0xA0});  // the no-break space beside the space
  add_range('!', '/');
  add_range(':', '@');
  add_range('[', '`');
  add_range('{', '~');
  add({0x80, 0x82});
  add_range(0x84, 0x89);
  add({0x8B});
  add_range(0x91, 0x99);
  add({0x9B});
  add_range(0xA1, 0xA9);
  add_range(0xAB, 0xB1);
  add({0xB4, 0xB6, 0xB7, 0xB8, 0xBB, 0xBF, 0xD7, 0xF7});
  // Digits, with the superscripts and fractions beside the digit they show first.
  add({'0', '1', 0xB9, 0xBC, 0xBD, '2', 0xB2, '3', 0xB3, 0xBE});
  add_range('4', '9');
  // Letters, each followed by its accented forms in code order.
  add({'a', 0xAA});
  add_range(0xE0, 0xE6);
  add({'b', 'c', 0xE7, 'd', 0xF0, 'e'});
  add_range(0xE8, 0xEB);
  add({'f', 0x83, 'g', 'h', 'i'});
  add_range(0xEC, 0xEF);
  add({'j', 'k', 'l', 'm', 'n', 0xF1, 'o', 0xBA});
  add_range(0xF2, 0xF6);
  add({0xF8, 0x9C, 'p', 'q', 'r', 's', 0x9A, 0xDF, 't', 'u'});
  add_range(0xF9, 0xFC);
  add({'v', 'w', 'x', 'y', 0xFD, 0xFF, 'z', 0x9E});
  // Letters without a Latin base: thorn after z, as the alphabets that use it
  // place it, and the micro sign, a Greek letter, last.
  add({0xFE, 0xB5});
  return order;
}

std::array<int16_t, 256> BuildRanks() {
  std::array<int16_t, 256> place{};
  place.fill(-1);
  std::string order = CollationOrder();
  for (size_t i = 0; i < order.size(); ++i) place[static_cast<unsigned char>(order[i])] = static_cast<int16_t>(i);
  std::array<int16_t, 256> ranks{};
  for (int c = 0; c < 256; ++c) ranks[c] = place[static_cast<unsigned char>(AnsiLowerChar(static_cast<char>(c)))];
  return ranks;
}

const std::array<int16_t, 256>& Ranks() {
  static const std::array<int16_t, 256> ranks = BuildRanks();
  return ranks;
}

}  // namespace

int AnsiCollationRank(char c) { return Ranks()[static_cast<unsigned char>(c)]; }

int CompareAnsiIgnoringCase(std::string_view a, std::string_view b) {
  const auto& ranks = Ranks();
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int ra = ranks[static_cast<unsigned char>(a[i])];
    int rb = ranks[static_cast<unsigned char>(b[i])];
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
