/*
 * Keeps one process-wide map keyed by resource type and a normalised name. Registration, removal
 * and lookup all go through KeyOf, so they agree on which spellings match. Integer ids and text
 * names cannot collide, since an id becomes "#" followed by its decimal value.
 */
#include "platform/win16/kernel/resource_registry.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace {

// Integer ids and names share one key space: "#<id>" for ids, upper-cased names otherwise.
std::string KeyOf(const char* name_or_id) {
  auto value = reinterpret_cast<uintptr_t>(name_or_id);
  // Pointer values up to 0xFFFF are ids made with MAKEINTRESOURCE, so id 7 becomes "#7".
  if (value <= 0xFFFF) return "#" + std::to_string(value);
  std::string key(name_or_id);
  // Upper-casing makes "about" and "About" the same key.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

std::map<std::pair<ResourceType, std::string>, ResourceData>& Table() {
  static std::map<std::pair<ResourceType, std::string>, ResourceData> table;
  return table;
}

}  // namespace

void RegisterResource(ResourceType type, const char* name_or_id, const void* data, size_t size) {
  Table()[{type, KeyOf(name_or_id)}] = ResourceData{data, size};
}

void UnregisterResource(ResourceType type, const char* name_or_id) { Table().erase({type, KeyOf(name_or_id)}); }

std::optional<ResourceData> FindResourceData(ResourceType type, const char* name_or_id) {
  auto it = Table().find({type, KeyOf(name_or_id)});
  if (it == Table().end()) return std::nullopt;
  return it->second;
}
