#pragma once
// Words in the extra bytes of classes and windows, little-endian like the
// 16-bit system's memory. Offsets outside the bytes read 0 and write nothing.
#include <cstdint>
#include <vector>

#include "platform/win16/types.h"

inline WORD ReadWord(const std::vector<uint8_t>& bytes, int offset) {
  if (offset < 0 || offset + 2 > static_cast<int>(bytes.size())) return 0;
  return static_cast<WORD>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Returns the previous value; out-of-range offsets change nothing.
inline WORD WriteWord(std::vector<uint8_t>& bytes, int offset, WORD value) {
  if (offset < 0 || offset + 2 > static_cast<int>(bytes.size())) return 0;
  WORD previous = ReadWord(bytes, offset);
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
  return previous;
}
