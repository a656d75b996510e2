#pragma once
// The archive's directory as the extraction run reads it: the module's file,
// the offset in string resource 1, the stub's own reader and checks. Listing,
// testing and the console's questions all start from this.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DirectoryEntry {
  std::string name;  // ANSI, as stored
  int32_t size = 0;
  int32_t compressed_size = 0;
  int16_t attributes = 0;
  double timestamp = 0;
};

// Empty after an invalid directory, which the reader has reported in its box.
std::optional<std::vector<DirectoryEntry>> ReadDirectoryEntries();
