/*
 * Turns the input into a program file on drive C. The offset text is the kStringOneDigits
 * characters at the place FindStringOneDigits reports, or "0" when that search throws.
 */
#include "fuzz/support/fuzz_input.h"

#include <stdexcept>

#include "resources/string_table.h"
#include "tools/vorpa_build/string_slot.h"

std::string ArchiveOffsetText(std::span<const uint8_t> file) {
  try {
    const size_t digits = FindStringOneDigits(file, false);
    return std::string(reinterpret_cast<const char*>(file.data() + digits), kStringOneDigits);
  } catch (const std::runtime_error&) {
    return "0";
  }
}

FuzzedSelfExtractor::FuzzedSelfExtractor(std::span<const uint8_t> file)
    : contents_(reinterpret_cast<const char*>(file.data()), file.size()), offset_text_(ArchiveOffsetText(file)) {
  drives_.AddDrive('C');
  // drives_ gets drive C before file_ is built on it.
  file_.emplace(drives_, contents_, 0);
  file_->SetOffsetText(offset_text_);
}
