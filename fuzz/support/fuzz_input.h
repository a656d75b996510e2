#pragma once
// A fuzzed self-extractor: the input bytes become the program's own file,
// C:\SETUP.EXE on a fresh temporary drive table, and string resource 1 holds
// the digits of the input's string-1 slot, as a built stub would (or "0", the
// whole input being the archive, when there is no slot).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tests/support/self_extractor_file.h"
#include "tests/support/temp_drive_table.h"

std::string ArchiveOffsetText(std::span<const uint8_t> file);

class FuzzedSelfExtractor {
 public:
  explicit FuzzedSelfExtractor(std::span<const uint8_t> file);
  const TempDriveTable& drives() const { return drives_; }
  std::string file_contents() const { return contents_; }
  // The text string resource 1 holds.
  const std::string& offset_text() const { return offset_text_; }

 private:
  TempDriveTable drives_;
  std::string contents_;
  std::string offset_text_;
  std::optional<SelfExtractorFile> file_;
};
