/*
 * Points the stub's module machinery at another file for the lifetime of the object. The
 * constructor records the file's absolute path as the module's host path and registers digits_ as
 * string resource 1; the destructor unregisters the string and clears the path. The one-argument
 * form reads the nine digits behind the file's first string-1 marker, while the two-argument form
 * takes them as given. digits_ holds the text handed to the registration by pointer and size.
 */
#include "tools/vorpa_build/module_file.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/module.h"
#include "platform/win16/kernel/resource_registry.h"
#include "resources/string_table.h"
#include "tools/vorpa_build/mapped_file.h"
#include "tools/vorpa_build/string_slot.h"

namespace {

// The stub's own slot comes before the archive, so the first marker is the one.
std::string SlotDigits(const std::string& path) {
  const MappedFile file(path);
  try {
    // Passing false allows later copies of the marker, which the archive data may contain.
    const size_t at = FindStringOneDigits(file.bytes(), false);
    return std::string(reinterpret_cast<const char*>(file.bytes().data()) + at, kStringOneDigits);
  } catch (const std::exception& e) {
    // The slot errors carry no file name, so the path is added here.
    throw std::runtime_error(path + ": " + e.what());
  }
}

std::string AbsolutePath(const std::string& path) {
  char resolved[PATH_MAX];
  // realpath fails for a file that does not exist or cannot be reached, and that is reported as
  // "cannot open".
  if (!realpath(path.c_str(), resolved)) throw std::runtime_error("cannot open " + path);
  return resolved;
}

}  // namespace

// SlotDigits reads the file and can throw before any module state is changed.
ModuleFile::ModuleFile(const std::string& path) : ModuleFile(path, SlotDigits(path)) {}

ModuleFile::ModuleFile(const std::string& path, std::string string_one) : digits_(std::move(string_one)) {
  SetModuleHostPath(AbsolutePath(path));
  RegisterResource(ResourceType::String, MAKEINTRESOURCE(1), digits_.data(), digits_.size());
}

ModuleFile::~ModuleFile() {
  UnregisterResource(ResourceType::String, MAKEINTRESOURCE(1));
  SetModuleHostPath(std::nullopt);
}
