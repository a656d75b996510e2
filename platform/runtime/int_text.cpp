/*
 * Converts 32-bit integers to and from text. Output uses to_string; input goes through a parser
 * for decimal or '$'-prefixed hexadecimal that checks the range digit by digit.
 */
#include "platform/runtime/int_text.h"

#include <string>

#include "platform/runtime/exceptions.h"

ShortString IntToStr(int32_t value) { return ShortString(std::to_string(value)); }

namespace {

[[noreturn]] void InvalidInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  // A letter counts as a digit only in base 16: 'a' is 10, which is not below base 10.
  return v < base ? v : -1;
}

}  // namespace

int32_t StrToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // Nothing left after the blanks, sign or '$' is an error.
  if (i == text.size()) InvalidInteger(text);
  // The magnitude may reach 2^31 only for a negative value.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int digit = DigitValue(text[i], base);
    if (digit < 0) InvalidInteger(text);
    magnitude = magnitude * base + digit;
    // Checked after every digit, so the 64-bit total never exceeds 2^31*16+15. "-$80000000"
    // reaches exactly 2^31 and is allowed; "$80000000" is not.
    if (magnitude > limit) InvalidInteger(text);
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
