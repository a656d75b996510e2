#pragma once
// Archives for extraction tests: each file compressed with the project's own
// encoder, the directory written value by value, the streams behind it.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/encoder.h"
#include "tests/support/archive_writer.h"

struct ArchivedFile {
  ArchivedFile(std::string name_, std::string bytes_, int32_t attributes_ = 0x20,
               long double timestamp_ = 729037.469652778L)  // 13 January 1997, 11:16:18
      : name(std::move(name_)), bytes(std::move(bytes_)), attributes(attributes_), timestamp(timestamp_) {}
  std::string name;
  std::string bytes;
  int32_t attributes;
  long double timestamp;
  std::optional<int32_t> stored_size;  // a size that disagrees with the bytes
};

// The archive's day count (1 = 1 January of the year 1) plus the time of day.
inline long double DateTimeValue(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                 long double second = 0) {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  constexpr long double kUnixEpochDay = 719163;  // 1 January 1970 in the archive's count
  return kUnixEpochDay + date.time_since_epoch().count() + (hour * 3600 + minute * 60 + second) / 86400.0L;
}

inline std::string EncodedArchive(const std::vector<ArchivedFile>& files) {
  ArchiveWriter directory;
  std::string data;
  directory.ListBegin();
  for (const ArchivedFile& file : files) {
    const std::vector<uint8_t> packed =
        codec::EncodeBytes({reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()});
    directory.Entry({file.name, file.stored_size.value_or(static_cast<int32_t>(file.bytes.size())),
                     static_cast<int32_t>(packed.size()), static_cast<int32_t>(data.size()), file.attributes,
                     file.timestamp});
    data.append(packed.begin(), packed.end());
  }
  directory.ListEnd();
  return directory.bytes() + data;
}

// Bytes that compress a little but not to nothing, so that a few megabytes
// keep the decoder busy for many blocks.
inline std::string VariedBytes(size_t size, uint32_t seed = 1) {
  std::string bytes(size, '\0');
  uint32_t state = seed;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(i % 7 == 0 ? (state >> 16) : 'a' + (state >> 24) % 4);
  }
  return bytes;
}
