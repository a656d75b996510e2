#pragma once
// The archive directory's tagged values, read one at a time from a file
// handle at its current position. A read that falls short (the file ends, the
// handle is bad) counts as a wrong value: it raises like an unexpected tag.
#include <cstdint>

#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

enum TValueType : uint8_t { vaNull = 0, vaList = 1, vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaExtended = 5, vaString = 6 };

TValueType rdrReadValue(HFILE Handle);
void rdrCheckValue(HFILE Handle, TValueType Value);
// Raises Exception "This is not a valid archive".
[[noreturn]] void rdrError();
void rdrReadListBegin(HFILE Handle);
void rdrReadListEnd(HFILE Handle);
bool rdrEndOfList(HFILE Handle);
int32_t rdrReadInteger(HFILE Handle);
long double rdrReadFloat(HFILE Handle);
ShortString rdrReadString(HFILE Handle);

// The 10-byte extended float of a tag 5 value.
long double ExtendedToLongDouble(const uint8_t bytes[10]);
