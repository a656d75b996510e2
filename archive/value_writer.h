#pragma once
// Tagged values in the archive directory's encoding, for whatever writes
// archives: integers in a given or the smallest width, 80-bit extended floats,
// strings of at most 255 characters.
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/directory_reader.h"

// Little-endian bytes of `value`, `count` of them.
void AppendLittle(std::string& out, uint64_t value, int count);
// Tag vaInt8, vaInt16 or vaInt32 and the value in that width (cut to it).
void AppendIntegerAs(std::string& out, TValueType tag, int32_t value);
// The smallest width that holds the value.
void AppendInteger(std::string& out, int32_t value);
// The 10-byte payload: 64-bit significand with its explicit integer bit, then
// sign and exponent biased by 16383; computed without relying on the host's long double layout.
std::string ExtendedBytes(long double value);
void AppendExtended(std::string& out, long double value);
// Throws std::length_error beyond 255 characters.
void AppendString(std::string& out, std::string_view text);
