#pragma once
// Constants of the compressed stream: LZSS over a 4096-byte window whose literal
// bytes and match lengths share one adaptively Huffman-coded alphabet.
#include <cstdint>

namespace codec {

constexpr int N = 4096;                          // ring buffer (window) size
constexpr int F = 60;                            // longest match
constexpr int THRESHOLD = 2;                     // a match is at least THRESHOLD + 1 bytes
constexpr int N_CHAR = 256 - THRESHOLD + F;      // literals 0-255, match lengths 256-313
constexpr int T = N_CHAR * 2 - 1;                // nodes of the code tree
constexpr int R = T - 1;                         // position of the root
constexpr uint16_t MAX_FREQ = 0x8000;            // root frequency that triggers a rebuild
constexpr int kRingStart = N - F;                // first ring position written by a run
constexpr uint8_t kRingFill = 0x20;              // ring positions below kRingStart start as spaces

// A match symbol for a copy of `length` bytes, and back.
constexpr int MatchSymbol(int length) { return 255 - THRESHOLD + length; }
constexpr int MatchLength(int symbol) { return symbol - 255 + THRESHOLD; }

}  // namespace codec
