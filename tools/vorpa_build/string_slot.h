#pragma once
// The stub's string-1 slot (docs/string-resource-slot.md): the marker followed
// by nine decimal digits, the archive's offset in the file.
#include <cstddef>
#include <cstdint>
#include <span>

// Position of the nine digits behind the first marker in `bytes`; throws
// std::runtime_error when there is no marker or no nine digits behind it.
// With `unique`, a second marker anywhere is refused too.
size_t FindStringOneDigits(std::span<const uint8_t> bytes, bool unique);

// The nine digits at `digits` as a number.
int64_t ReadStringOne(std::span<const uint8_t> bytes, size_t digits);

// Overwrites the nine digits at `digits` with `value`, zero-padded.
void WriteStringOne(std::span<uint8_t> bytes, size_t digits, uint32_t value);

// The largest value nine digits hold.
constexpr uint32_t kMaxStringOneValue = 999'999'999;
