#include "tools/vorpa_build/directory_writer.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "archive/directory_reader.h"

namespace {

void Little(std::string& out, uint64_t value, int count) {
  for (int i = 0; i < count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Integer(std::string& out, int32_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) {
    out += static_cast<char>(vaInt8);
    Little(out, static_cast<uint8_t>(value), 1);
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    out += static_cast<char>(vaInt16);
    Little(out, static_cast<uint16_t>(value), 2);
  } else {
    out += static_cast<char>(vaInt32);
    Little(out, static_cast<uint32_t>(value), 4);
  }
}

// 64-bit significand with its explicit integer bit, then sign and the exponent
// biased by 16383; the frexp route keeps it independent of the host's long double.
void Extended(std::string& out, long double value) {
  out += static_cast<char>(vaExtended);
  uint16_t sign_exponent = std::signbit(value) ? 0x8000 : 0;
  uint64_t significand = 0;
  if (value != 0) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
    sign_exponent |= static_cast<uint16_t>(exponent - 1 + 16383);
  }
  Little(out, significand, 8);
  Little(out, sign_exponent, 2);
}

void String(std::string& out, const std::string& text) {
  if (text.size() > 255) throw std::length_error("an entry name over 255 characters");
  out += static_cast<char>(vaString);
  out += static_cast<char>(text.size());
  out += text;
}

}  // namespace

std::string DirectoryBytes(std::span<const ArchiveEntry> entries) {
  std::string out(1, static_cast<char>(vaList));
  for (const ArchiveEntry& e : entries) {
    String(out, e.name);
    Integer(out, e.size);
    Integer(out, e.compressed_size);
    Integer(out, e.data_offset);
    Integer(out, e.attributes);
    Extended(out, e.timestamp);
  }
  out += static_cast<char>(vaNull);
  return out;
}
