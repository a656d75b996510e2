#pragma once
// Writes archive directories value by value, the way the building tool does,
// and lets a test break them anywhere: any tag byte, any payload, raw bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/value_writer.h"

struct ArchiveEntryValues {
  std::string name;
  int32_t size = 0;
  int32_t compressed_size = 0;
  int32_t data_offset = 0;
  int32_t attributes = 0;
  long double timestamp = 0;
};

class ArchiveWriter {
 public:
  ArchiveWriter& ListBegin() { return Tag(1); }
  ArchiveWriter& ListEnd() { return Tag(0); }
  ArchiveWriter& Tag(uint8_t tag);
  ArchiveWriter& Int8(int8_t value);
  ArchiveWriter& Int16(int16_t value);
  ArchiveWriter& Int32(int32_t value);
  // The smallest of the three widths that holds the value.
  ArchiveWriter& Integer(int32_t value);
  // Tag 5 and the value as a 10-byte extended float.
  ArchiveWriter& Extended(long double value);
  // Tag 6, a length byte and the characters (at most 255 of them).
  ArchiveWriter& String(std::string_view text);
  ArchiveWriter& Raw(std::string_view bytes);
  // One directory entry in the archive's field order: name, size, compressed
  // size, data offset, attributes, timestamp.
  ArchiveWriter& Entry(const ArchiveEntryValues& entry);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

