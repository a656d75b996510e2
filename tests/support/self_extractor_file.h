#pragma once
// A program file the way the building tool makes it: a stub (filler bytes),
// then the archive. While the object lives, the module's file is this one and
// string resource 1 holds the archive offset as nine digits (or a text the
// test sets); both are taken back afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/temp_drive_table.h"

class SelfExtractorFile {
 public:
  SelfExtractorFile(const TempDriveTable& drives, std::string_view archive, int32_t stub_size = 1000,
                    char letter = 'C', std::string_view file_name = "SETUP.EXE");
  ~SelfExtractorFile();
  SelfExtractorFile(const SelfExtractorFile&) = delete;
  SelfExtractorFile& operator=(const SelfExtractorFile&) = delete;

  // nullopt: string resource 1 is missing.
  void SetOffsetText(std::optional<std::string> text);
  const std::string& host_path() const { return host_path_; }
  std::string dos_path() const { return dos_path_; }

 private:
  std::string host_path_;
  std::string dos_path_;
  std::string offset_text_;
};

// Nine digits with leading zeros, as the building tool writes the offset.
std::string NineDigits(int32_t value);
