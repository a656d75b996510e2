/*
 * Builds the decode and encode tables of the position code at compile time in one walk over the
 * values 0..63, so both directions come from the same assignment of patterns; the spans of all 64
 * values add up to exactly 256 patterns.
 */
#include "codec/position_code.h"

namespace codec {
namespace {

constexpr uint8_t CodeLength(int value) {
  return value < 1 ? 3 : value < 4 ? 4 : value < 12 ? 5 : value < 24 ? 6 : value < 48 ? 7 : 8;
}

// Canonical codes in increasing value order: each value covers 2^(8 - length)
// consecutive 8-bit patterns, starting at pattern 0.
struct PositionTables {
  std::array<uint8_t, 256> d_code{}, d_len{};
  std::array<uint8_t, 64> p_code{}, p_len{};
};

constexpr PositionTables BuildTables() {
  PositionTables t;
  int pattern = 0;
  for (int value = 0; value < 64; ++value) {
    const uint8_t length = CodeLength(value);
    const int span = 1 << (8 - length);
    // The code is the first pattern's top `length` bits: value 1 starts at pattern 32 with length
    // 4, so its code is 32 >> 4 = 2.
    t.p_code[value] = static_cast<uint8_t>(pattern >> (8 - length));
    t.p_len[value] = length;
    for (int i = 0; i < span; ++i, ++pattern) {
      t.d_code[pattern] = static_cast<uint8_t>(value);
      t.d_len[pattern] = length;
    }
  }
  return t;
}

constexpr PositionTables kTables = BuildTables();

}  // namespace

const std::array<uint8_t, 256> d_code = kTables.d_code;
const std::array<uint8_t, 256> d_len = kTables.d_len;
const std::array<uint8_t, 64> p_code = kTables.p_code;
const std::array<uint8_t, 64> p_len = kTables.p_len;

}  // namespace codec
