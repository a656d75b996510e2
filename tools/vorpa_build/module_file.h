#pragma once
// Lets the extraction run read another file as if it were the running
// program: the module's file becomes that file, and string resource 1 holds
// the nine digits of that file's string-1 slot (see
// docs/string-resource-slot.md), which is where a stub keeps its archive offset.
#include <optional>
#include <string>

// The digits after the first slot marker of the file; empty when the file
// cannot be read or has no marker followed by nine digits.
std::optional<std::string> ReadStringOneSlot(const std::string& host_path);

// While it lives, the module is `host_path` with string 1 = `digits`.
class ModuleFile {
 public:
  ModuleFile(const std::string& host_path, std::string digits);
  ~ModuleFile();
  ModuleFile(const ModuleFile&) = delete;
  ModuleFile& operator=(const ModuleFile&) = delete;

 private:
  std::string digits_;
};
