#pragma once
// Decimal integer text in both directions, in the forms the archive directory
// and its entry lines use.
#include <cstdint>
#include <string_view>

#include "platform/runtime/short_string.h"

// Digits without leading zeros, "-" in front of a negative value.
ShortString IntToStr(int32_t value);

// Leading blanks, an optional sign, then decimal digits or "$" and hexadecimal
// digits; nothing may follow and the value must fit a signed 32-bit integer.
// Anything else raises EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(std::string_view text);
