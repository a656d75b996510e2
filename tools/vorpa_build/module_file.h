#pragma once
// Lets the stub's own code read another self-extractor as if it were the
// running program: the module's file becomes that file, and string resource 1
// holds the nine digits of that file's string-1 slot (see
// docs/string-resource-slot.md), which is where a stub keeps its archive offset.
#include <string>

class ModuleFile {
 public:
  // Throws std::runtime_error when `path` cannot be read or holds no slot.
  explicit ModuleFile(const std::string& path);
  // String 1 is `string_one` whatever the file holds.
  ModuleFile(const std::string& path, std::string string_one);
  ~ModuleFile();
  ModuleFile(const ModuleFile&) = delete;
  ModuleFile& operator=(const ModuleFile&) = delete;

 private:
  std::string digits_;
};
