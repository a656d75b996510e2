#include "tools/vorpa_build/module_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/module.h"
#include "platform/win16/kernel/resource_registry.h"
#include "resources/string_table.h"

namespace {
constexpr size_t kChunk = 1 << 20;
}  // namespace

// Scans in chunks that overlap by one slot less a byte, so a slot across a
// chunk border is found and a large file is never held whole.
std::optional<std::string> ReadStringOneSlot(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  const size_t slot_size = kStringOneSlotMarker.size() + kStringOneDigits;
  std::string window;
  while (in) {
    const size_t kept = window.size();
    window.resize(kept + kChunk);
    in.read(window.data() + kept, static_cast<std::streamsize>(kChunk));
    window.resize(kept + static_cast<size_t>(in.gcount()));
    const size_t at = window.find(kStringOneSlotMarker);
    if (at != std::string::npos && window.size() - at >= slot_size) {
      std::string digits = window.substr(at + kStringOneSlotMarker.size(), kStringOneDigits);
      if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
      return digits;
    }
    if (at != std::string::npos) continue;  // the digits are still to come
    window.erase(0, window.size() > slot_size ? window.size() - (slot_size - 1) : 0);
  }
  return std::nullopt;
}

ModuleFile::ModuleFile(const std::string& host_path, std::string digits) : digits_(std::move(digits)) {
  SetModuleHostPath(host_path);
  RegisterResource(ResourceType::String, MAKEINTRESOURCE(1), digits_.data(), digits_.size());
}

ModuleFile::~ModuleFile() {
  UnregisterResource(ResourceType::String, MAKEINTRESOURCE(1));
  SetModuleHostPath(std::nullopt);
}
