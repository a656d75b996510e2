/*
 * Builds archive bytes in bytes_ one tagged value at a time, through the archive's own value
 * writers, and returns the writer from every method so calls chain. Entry writes a whole directory
 * entry as a string, four integers each in its smallest width, then an extended-float timestamp.
 * Because Tag and Raw append bytes with no checks, a test can replace any field, tag or payload of
 * a directory.
 */
#include "tests/support/archive_writer.h"

#include "archive/value_writer.h"

ArchiveWriter& ArchiveWriter::Tag(uint8_t tag) {
  // A bare byte with no payload, so list markers and deliberately wrong tags can be written
  // anywhere.
  bytes_ += static_cast<char>(tag);
  return *this;
}

ArchiveWriter& ArchiveWriter::Int8(int8_t value) {
  AppendIntegerAs(bytes_, vaInt8, value);
  return *this;
}

ArchiveWriter& ArchiveWriter::Int16(int16_t value) {
  AppendIntegerAs(bytes_, vaInt16, value);
  return *this;
}

ArchiveWriter& ArchiveWriter::Int32(int32_t value) {
  AppendIntegerAs(bytes_, vaInt32, value);
  return *this;
}

ArchiveWriter& ArchiveWriter::Integer(int32_t value) {
  AppendInteger(bytes_, value);
  return *this;
}

// The tag byte is written here, and ExtendedBytes supplies only the 10 value bytes.
ArchiveWriter& ArchiveWriter::Extended(long double value) { return Tag(5).Raw(ExtendedBytes(value)); }

ArchiveWriter& ArchiveWriter::String(std::string_view text) {
  AppendString(bytes_, text);
  return *this;
}

ArchiveWriter& ArchiveWriter::Raw(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

ArchiveWriter& ArchiveWriter::Entry(const ArchiveEntryValues& e) {
  // Each integer field goes through Integer, so its width follows its value. A size of 7913 and
  // one of 10 can come out in different widths.
  return String(e.name).Integer(e.size).Integer(e.compressed_size).Integer(e.data_offset).Integer(e.attributes).Extended(e.timestamp);
}
