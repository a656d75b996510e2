#pragma once
// The module's resources: string table, bitmaps, dialog templates and fonts are
// compiled into the binary and registered here at start-up; LoadString,
// LoadBitmap and the dialog manager look them up by type and name or number.
#include <cstddef>
#include <cstdint>
#include <optional>

enum class ResourceType : uint16_t { Bitmap = 2, Dialog = 5, String = 6, Font = 8 };

struct ResourceData {
  const void* data = nullptr;
  size_t size = 0;
};

// name_or_id is a name (matched without regard to case) or an integer id made
// with MAKEINTRESOURCE. A second registration under the same key replaces the first.
void RegisterResource(ResourceType type, const char* name_or_id, const void* data, size_t size);
// Tests take back what they registered.
void UnregisterResource(ResourceType type, const char* name_or_id);
std::optional<ResourceData> FindResourceData(ResourceType type, const char* name_or_id);
