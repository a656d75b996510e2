/*
 * Reads the archive directory's tagged values from a file handle, each as one tag byte followed by
 * its payload, and writes the 80-bit extended float format out as a long double. Multi-byte
 * numbers are assembled little-endian byte by byte, so the host's byte order does not matter.
 * Every short read and every unexpected tag ends in rdrError. rdrEndOfList and rdrReadFloat read a
 * tag ahead and then step back one byte, so the next read starts at that tag again.
 */
#include "archive/directory_reader.h"

#include <cmath>
#include <cstring>

#include "platform/runtime/exceptions.h"
#include "platform/win16/kernel.h"

namespace {

// A count of 0 reads nothing, so an empty string needs no read.
void ReadExactly(HFILE Handle, void* buffer, LONG count) {
  if (count > 0 && _hread(Handle, buffer, count) != count) rdrError();
}

// Origin 1 seeks from the current position, which takes back the tag byte just read.
void SeekBackOne(HFILE Handle) {
  if (_llseek(Handle, -1, 1) < 0) rdrError();
}

// Byte i is shifted by 8 * i: for int16_t, the bytes 0x34 0x12 give 0x1234. The cast keeps the
// two's-complement pattern, so a lone 0xFF read as int8_t gives -1.
template <typename T>
T ReadLittle(HFILE Handle) {
  uint8_t bytes[sizeof(T)];
  ReadExactly(Handle, bytes, sizeof(T));
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return static_cast<T>(value);
}

}  // namespace

void rdrError() { throw Exception("This is not a valid archive"); }

TValueType rdrReadValue(HFILE Handle) { return static_cast<TValueType>(ReadLittle<uint8_t>(Handle)); }

void rdrCheckValue(HFILE Handle, TValueType Value) {
  if (rdrReadValue(Handle) != Value) rdrError();
}

void rdrReadListBegin(HFILE Handle) { rdrCheckValue(Handle, vaList); }
void rdrReadListEnd(HFILE Handle) { rdrCheckValue(Handle, vaNull); }

bool rdrEndOfList(HFILE Handle) {
  TValueType value = rdrReadValue(Handle);
  SeekBackOne(Handle);
  return value == vaNull;
}

// Each of the three widths is sign-extended into the int32_t result.
int32_t rdrReadInteger(HFILE Handle) {
  switch (rdrReadValue(Handle)) {
    case vaInt8: return ReadLittle<int8_t>(Handle);
    case vaInt16: return ReadLittle<int16_t>(Handle);
    case vaInt32: return ReadLittle<int32_t>(Handle);
    default: rdrError();
  }
}

// A float may also be stored under an integer tag. Stepping back lets rdrReadInteger read that tag
// again.
long double rdrReadFloat(HFILE Handle) {
  if (rdrReadValue(Handle) == vaExtended) {
    uint8_t bytes[10];
    ReadExactly(Handle, bytes, sizeof bytes);
    return ExtendedToLongDouble(bytes);
  }
  SeekBackOne(Handle);
  return rdrReadInteger(Handle);
}

// The length byte is at most 255, so text[256] always holds the characters.
ShortString rdrReadString(HFILE Handle) {
  rdrCheckValue(Handle, vaString);
  uint8_t length = ReadLittle<uint8_t>(Handle);
  char text[256];
  ReadExactly(Handle, text, length);
  return ShortString(std::string_view(text, length));
}

// The value is significand * 2^(exponent - 16383 - 63). With exponent 16383 and significand 2^63
// (only the integer bit set) this gives 2^63 * 2^-63 = 1.
long double ExtendedToLongDouble(const uint8_t bytes[10]) {
  uint64_t significand = 0;
  for (int i = 0; i < 8; ++i) significand |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  const int exponent = (bytes[8] | bytes[9] << 8) & 0x7FFF;
  const bool negative = bytes[9] & 0x80;
  long double value;
  if (exponent == 0x7FFF) {
    // Exponent 0x7FFF stands for infinity when every fraction bit below the integer bit is zero,
    // and for NaN otherwise.
    bool infinity = (significand << 1) == 0;
    value = infinity ? HUGE_VALL : std::nanl("");
  } else {
    // Denormals share the exponent of the smallest normal number.
    value = std::ldexp(static_cast<long double>(significand), (exponent ? exponent : 1) - 16383 - 63);
  }
  return negative ? -value : value;
}
