#pragma once
// Directory search with DOS attribute masks. Ordinary files (read-only and
// archive ones included) are always found; hidden, system and directory
// entries only when the mask names them; a mask with the volume-label bit
// finds only the drive's label. Names come back in the ANSI set.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/short_string.h"

struct DosSearchEntry {
  ShortString name;
  uint8_t attributes = 0;
  uint32_t date_time = 0;  // DOS date and time of the last change
  int32_t size = 0;
};

struct DosSearchRec {
  DosSearchEntry found;  // the entry of the last successful call
  std::vector<DosSearchEntry> pending;
  size_t next = 0;
};

// 0 on success with `rec.found` filled; otherwise a DOS error code
// (path not found, no more files).
int16_t DosFindFirst(std::string_view pattern, uint8_t mask, DosSearchRec& rec);
int16_t DosFindNext(DosSearchRec& rec);
void DosFindClose(DosSearchRec& rec);

// DOS wildcard match without regard to case, both texts in the OEM set:
// '*' any run, '?' any one character; a pattern ending in ".*" also matches a
// name without a dot, so "*.*" matches every name.
bool MatchesDosPattern(std::string_view oem_name, std::string_view oem_pattern);
