/*
 * Writes tagged values in the same encoding that directory_reader reads, appending each one to a
 * byte string. Integers get the narrowest tag that holds them, floats are split into the 10-byte
 * extended layout through frexp, and strings get a length byte.
 */
#include "archive/value_writer.h"

#include <cmath>
#include <stdexcept>

void AppendLittle(std::string& out, uint64_t value, int count) {
  for (int i = 0; i < count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendIntegerAs(std::string& out, TValueType tag, int32_t value) {
  out += static_cast<char>(tag);
  // The value is cut to the width as two's complement: -1 written as vaInt8 is the single byte
  // 0xFF, which the reader turns back into -1.
  int width = tag == vaInt8 ? 1 : tag == vaInt16 ? 2 : 4;
  AppendLittle(out, static_cast<uint32_t>(value), width);
}

void AppendInteger(std::string& out, int32_t value) {
  // 100 takes tag 2 and one byte. 200 takes tag 3 and the bytes C8 00. 70000 takes tag 4 and four
  // bytes.
  if (value >= INT8_MIN && value <= INT8_MAX) return AppendIntegerAs(out, vaInt8, value);
  if (value >= INT16_MIN && value <= INT16_MAX) return AppendIntegerAs(out, vaInt16, value);
  AppendIntegerAs(out, vaInt32, value);
}

std::string ExtendedBytes(long double value) {
  uint16_t sign_exponent = std::signbit(value) ? 0x8000 : 0;
  uint64_t significand = 0;
  // Zero keeps an all-zero significand and exponent, and -0 keeps its sign bit.
  if (value != 0) {
    int exponent = 0;
    long double fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
    // The fraction lies in [0.5, 1), so scaling it by 2^64 sets bit 63, the explicit integer bit.
    // For 1.0, frexp gives 0.5 and exponent 1, which becomes significand 2^63 and biased exponent
    // 16383.
    significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
    sign_exponent |= static_cast<uint16_t>(exponent - 1 + 16383);
  }
  std::string out;
  AppendLittle(out, significand, 8);
  AppendLittle(out, sign_exponent, 2);
  return out;
}

void AppendExtended(std::string& out, long double value) {
  out += static_cast<char>(vaExtended);
  out += ExtendedBytes(value);
}

void AppendString(std::string& out, std::string_view text) {
  // The length has to fit the single length byte that the reader reads.
  if (text.size() > 255) throw std::length_error("a string value holds at most 255 characters");
  out += static_cast<char>(vaString);
  out += static_cast<char>(text.size());
  out += text;
}
