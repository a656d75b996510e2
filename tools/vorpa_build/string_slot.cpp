/*
 * Locates, reads and rewrites the nine-digit decimal field that follows kStringOneSlotMarker in a
 * file's bytes. FindStringOneDigits returns the offset of the digits, and ReadStringOne and
 * WriteStringOne take that offset as their position. Neither of those two checks the bytes or the
 * bounds, so the offset should come from FindStringOneDigits on the same bytes.
 */
#include "tools/vorpa_build/string_slot.h"

#include <algorithm>
#include <stdexcept>

#include "resources/string_table.h"

namespace {

const uint8_t* FindMarker(const uint8_t* from, const uint8_t* end) {
  const auto* marker = reinterpret_cast<const uint8_t*>(kStringOneSlotMarker.data());
  return std::search(from, end, marker, marker + kStringOneSlotMarker.size());
}

}  // namespace

size_t FindStringOneDigits(std::span<const uint8_t> bytes, bool unique) {
  const uint8_t* end = bytes.data() + bytes.size();
  const uint8_t* first = FindMarker(bytes.data(), end);
  // std::search returns end when the marker is absent.
  if (first == end) throw std::runtime_error("no string-1 slot (the marker is missing): not a stub");
  // The second search starts one byte past the first match, so an overlapping copy of the marker
  // is found too.
  if (unique && FindMarker(first + 1, end) != end)
    throw std::runtime_error("the string-1 marker occurs more than once: not a stub");
  const size_t digits = static_cast<size_t>(first - bytes.data()) + kStringOneSlotMarker.size();
  // digits never exceeds the size, because the whole marker lies within bytes, so the subtraction
  // cannot wrap. The length test comes first, so all_of never reads past the end.
  if (bytes.size() - digits < kStringOneDigits ||
      !std::all_of(bytes.begin() + digits, bytes.begin() + digits + kStringOneDigits,
                   [](uint8_t c) { return c >= '0' && c <= '9'; }))
    throw std::runtime_error("the string-1 marker is not followed by nine digits: not a stub");
  return digits;
}

int64_t ReadStringOne(std::span<const uint8_t> bytes, size_t digits) {
  int64_t value = 0;
  // For example, "000012345" gives 12345. Nine digits are at most 999,999,999, which fits easily
  // in int64_t.
  for (size_t i = 0; i < kStringOneDigits; ++i) value = value * 10 + (bytes[digits + i] - '0');
  return value;
}

void WriteStringOne(std::span<uint8_t> bytes, size_t digits, uint32_t value) {
  if (value > kMaxStringOneValue) throw std::runtime_error("a stub over 999,999,999 bytes does not fit the slot");
  // Each of the nine positions is written, from the last one backwards, so 4096 becomes
  // "000004096" with its leading zeros.
  for (size_t i = kStringOneDigits; i-- > 0; value /= 10) bytes[digits + i] = static_cast<uint8_t>('0' + value % 10);
}
