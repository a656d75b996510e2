/*
 * Reads back what DirectoryBytes writes. The archive offset comes from the first string-1 slot.
 * From there a ValueReader expects the list tag, then for each entry a string and five tagged
 * values, until the end tag. data_start is the position just after that tag. Each failure reports
 * a byte position.
 */
#include "tools/vorpa_build/directory_parser.h"

#include <stdexcept>
#include <string>

#include "archive/directory_reader.h"
#include "tools/vorpa_build/string_slot.h"

namespace {

// A cursor over the file; every read that would pass the end is an error.
class ValueReader {
 public:
  ValueReader(std::span<const uint8_t> file, size_t position) : file_(file), pos_(position) {}

  size_t position() const { return pos_; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at file position " + std::to_string(pos_));
  }

  std::span<const uint8_t> Take(size_t count) {
    // Written as a subtraction so pos_ + count cannot overflow. pos_ is kept at or below the size:
    // it starts inside the file and steps back only after a successful read.
    if (file_.size() - pos_ < count) Fail("the directory runs past the end of the file");
    auto bytes = file_.subspan(pos_, count);
    pos_ += count;
    return bytes;
  }
  uint8_t Byte() { return Take(1)[0]; }
  // Reads, then steps back, so a peek at the end still fails with the out-of-bounds message.
  uint8_t PeekByte() {
    uint8_t b = Byte();
    --pos_;
    return b;
  }

  void Expect(TValueType tag, const char* what) {
    if (Byte() != tag) {
      // Steps back before failing so the reported position is that of the wrong tag, not the byte
      // after it.
      --pos_;
      Fail(std::string("expected ") + what);
    }
  }

  int32_t Integer() {
    switch (Byte()) {
      // Each value is sign-extended from its stored width, so a one-byte 0xFF reads as -1.
      case vaInt8: return static_cast<int8_t>(Little(1));
      case vaInt16: return static_cast<int16_t>(Little(2));
      case vaInt32: return static_cast<int32_t>(Little(4));
      default:
        --pos_;
        Fail("expected an integer value");
    }
  }

  long double Float() {
    // A time stamp stored under an integer tag is accepted and read as a whole number.
    if (PeekByte() != vaExtended) return Integer();
    ++pos_;
    return ExtendedToLongDouble(Take(10).data());
  }

  std::string String() {
    Expect(vaString, "a name (string value)");
    const uint8_t length = Byte();
    auto chars = Take(length);
    return {chars.begin(), chars.end()};
  }

 private:
  uint32_t Little(size_t count) {
    auto bytes = Take(count);
    uint32_t value = 0;
    // Little-endian: bytes are folded from last to first, so 34 12 reads as 0x1234.
    for (size_t i = count; i-- > 0;) value = value << 8 | bytes[i];
    return value;
  }

  std::span<const uint8_t> file_;
  size_t pos_;
};

}  // namespace

ParsedArchive ParseArchive(std::span<const uint8_t> file) {
  ParsedArchive archive;
  // The stub's own slot comes before the archive, so the first marker is the one.
  archive.archive_offset = ReadStringOne(file, FindStringOneDigits(file, false));
  // Checked before the reader is made, since Take relies on pos_ not being past the end.
  if (archive.archive_offset >= static_cast<int64_t>(file.size()))
    throw std::runtime_error("string 1 says the archive starts at " + std::to_string(archive.archive_offset) +
                             ", beyond the end of the file");
  ValueReader reader(file, static_cast<size_t>(archive.archive_offset));
  reader.Expect(vaList, "the list begin tag (1) where string 1 says the archive starts");
  // An empty archive is the begin tag followed directly by the end tag, giving no entries.
  while (reader.PeekByte() != vaNull) {
    ArchiveEntry e;
    e.name = reader.String();
    e.size = reader.Integer();
    e.compressed_size = reader.Integer();
    e.data_offset = reader.Integer();
    e.attributes = reader.Integer();
    e.timestamp = reader.Float();
    archive.entries.push_back(std::move(e));
  }
  reader.Expect(vaNull, "the list end tag (0)");
  archive.data_start = static_cast<int64_t>(reader.position());
  return archive;
}
