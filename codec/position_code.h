#pragma once
// The fixed prefix code for the upper 6 bits of a match position. It is the
// canonical code with lengths 3 (value 0), 4 (1-3), 5 (4-11), 6 (12-23),
// 7 (24-47) and 8 (48-63); the lower 6 position bits follow it unchanged.
#include <array>
#include <cstdint>

namespace codec {

// Decoding: indexed by the next 8 stream bits, the value whose code is their
// prefix and that code's length.
extern const std::array<uint8_t, 256> d_code;
extern const std::array<uint8_t, 256> d_len;

// Encoding: indexed by the value, its code (right-aligned) and length.
extern const std::array<uint8_t, 64> p_code;
extern const std::array<uint8_t, 64> p_len;

constexpr int kPositionLowBits = 6;

}  // namespace codec
