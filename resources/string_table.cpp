#include "resources/string_table.h"

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/resource_registry.h"

namespace {
// Marker and digits in one array, so that the building tool's patch is what
// LoadString reads. The value is the delivered stub's size until patched.
constexpr char kStringOneSlot[] = "<<VORPA-SFX:STRING-1>>" "000049664";
static_assert(std::string_view(kStringOneSlot).substr(0, kStringOneSlotMarker.size()) == kStringOneSlotMarker);
static_assert(sizeof kStringOneSlot - 1 == kStringOneSlotMarker.size() + kStringOneDigits);
}  // namespace

void InstallStringTable() {
  RegisterResource(ResourceType::String, MAKEINTRESOURCE(1), kStringOneSlot + kStringOneSlotMarker.size(),
                   kStringOneDigits);
}
