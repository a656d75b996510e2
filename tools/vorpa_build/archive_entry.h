#pragma once
// One directory entry as the building tool writes and reads it, and the test
// whether the stub's reader could take it back.
#include <cstdint>
#include <optional>
#include <string>

struct ArchiveEntry {
  std::string name;  // ANSI (code page 1252), backslashes between directories
  int32_t size = 0;
  int32_t compressed_size = 0;
  int32_t data_offset = 0;  // from the start of the data area
  int32_t attributes = 0;   // DOS attribute bits
  long double timestamp = 0;  // date-time value
};

// Why the stub would refuse, garble or fail to extract this entry, or
// nothing: a name it refuses or no path can hold, an entry line over 255
// characters, or a time stamp it refuses.
std::optional<std::string> UnreadableEntryProblem(const ArchiveEntry& entry);
