#include "tests/support/archive_writer.h"

#include <cmath>
#include <stdexcept>

ArchiveWriter& ArchiveWriter::Tag(uint8_t tag) {
  bytes_ += static_cast<char>(tag);
  return *this;
}

void ArchiveWriter::Little(uint64_t value, int count) {
  for (int i = 0; i < count; ++i) bytes_ += static_cast<char>((value >> (8 * i)) & 0xFF);
}

ArchiveWriter& ArchiveWriter::Int8(int8_t value) {
  Tag(2);
  Little(static_cast<uint8_t>(value), 1);
  return *this;
}

ArchiveWriter& ArchiveWriter::Int16(int16_t value) {
  Tag(3);
  Little(static_cast<uint16_t>(value), 2);
  return *this;
}

ArchiveWriter& ArchiveWriter::Int32(int32_t value) {
  Tag(4);
  Little(static_cast<uint32_t>(value), 4);
  return *this;
}

ArchiveWriter& ArchiveWriter::Integer(int32_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) return Int8(static_cast<int8_t>(value));
  if (value >= INT16_MIN && value <= INT16_MAX) return Int16(static_cast<int16_t>(value));
  return Int32(value);
}

ArchiveWriter& ArchiveWriter::Extended(long double value) { return Tag(5).Raw(ExtendedBytes(value)); }

ArchiveWriter& ArchiveWriter::String(std::string_view text) {
  if (text.size() > 255) throw std::invalid_argument("a string value holds at most 255 characters");
  Tag(6);
  Little(text.size(), 1);
  return Raw(text);
}

ArchiveWriter& ArchiveWriter::Raw(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

ArchiveWriter& ArchiveWriter::Entry(const ArchiveEntryValues& e) {
  return String(e.name).Integer(e.size).Integer(e.compressed_size).Integer(e.data_offset).Integer(e.attributes).Extended(e.timestamp);
}

std::string ExtendedBytes(long double value) {
  uint16_t sign_exponent = std::signbit(value) ? 0x8000 : 0;
  uint64_t significand = 0;
  long double magnitude = std::fabs(value);
  if (magnitude != 0) {
    int exponent = 0;
    long double fraction = std::frexp(magnitude, &exponent);  // [0.5, 1)
    significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
    sign_exponent |= static_cast<uint16_t>(exponent - 1 + 16383);
  }
  std::string out;
  for (int i = 0; i < 8; ++i) out += static_cast<char>((significand >> (8 * i)) & 0xFF);
  out += static_cast<char>(sign_exponent & 0xFF);
  out += static_cast<char>(sign_exponent >> 8);
  return out;
}
