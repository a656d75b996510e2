// LoadString over the resource registry: string resources are registered as
// their characters without a terminator.
#include <algorithm>
#include <cstring>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/resource_registry.h"

// Copies at most size - 1 characters and a terminator; 0 for a missing string.
int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  auto resource = FindResourceData(ResourceType::String, MAKEINTRESOURCE(id));
  size_t n = resource ? std::min(resource->size, static_cast<size_t>(size - 1)) : 0;
  if (n) std::memcpy(buffer, resource->data, n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}
