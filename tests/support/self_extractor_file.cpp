/*
 * Makes a self-extracting program file on a temporary drive. The file is stub_size filler 'M'
 * bytes followed by the archive, so the archive starts at offset stub_size. While the object
 * lives, the module's host path points at it and string resource 1 holds that offset as nine
 * digits. The destructor removes the resource and the module path again.
 */
#include "tests/support/self_extractor_file.h"

#include <cstdio>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/module.h"
#include "platform/win16/kernel/resource_registry.h"

std::string NineDigits(int32_t value) {
  char text[16];
  // %09d pads with zeros: 1000 becomes "000001000". The 16-byte buffer holds a sign and the ten
  // digits of any int32.
  std::snprintf(text, sizeof text, "%09d", value);
  return text;
}

SelfExtractorFile::SelfExtractorFile(const TempDriveTable& drives, std::string_view archive, int32_t stub_size,
                                     char letter, std::string_view file_name)
    : host_path_(drives.HostPath(letter, file_name)),
      dos_path_(std::string(1, letter) + ":\\" + std::string(file_name)) {
  // The filler length equals the offset registered below, so the archive starts exactly where
  // string 1 says.
  drives.WriteHostFile(letter, file_name, std::string(static_cast<size_t>(stub_size), 'M') + std::string(archive));
  SetModuleHostPath(host_path_);
  SetOffsetText(NineDigits(stub_size));
}

SelfExtractorFile::~SelfExtractorFile() {
  SetOffsetText(std::nullopt);
  SetModuleHostPath(std::nullopt);
}

void SelfExtractorFile::SetOffsetText(std::optional<std::string> text) {
  if (!text) {
    // nullopt takes the resource away entirely, so the "string 1 missing" case can be set up.
    UnregisterResource(ResourceType::String, MAKEINTRESOURCE(1));
    return;
  }
  // The registry is given a pointer into offset_text_ rather than into the caller's text, which
  // goes away when this call returns.
  offset_text_ = *text;
  RegisterResource(ResourceType::String, MAKEINTRESOURCE(1), offset_text_.data(), offset_text_.size());
}
