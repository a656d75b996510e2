#pragma once
// Reads a self-extractor file the way the stub does: the archive offset from
// the string-1 slot, then the tagged directory. Works on the file's bytes and
// says exactly what is wrong, where the stub would only say "invalid".
#include <cstdint>
#include <span>
#include <vector>

#include "tools/vorpa_build/archive_entry.h"

struct ParsedArchive {
  int64_t archive_offset = 0;  // from the string-1 slot
  int64_t data_start = 0;      // file position just after the end tag
  std::vector<ArchiveEntry> entries;
};

// Throws std::runtime_error naming the problem and its file position.
ParsedArchive ParseArchive(std::span<const uint8_t> file);
