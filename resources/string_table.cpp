#include "resources/string_table.h"

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/resource_registry.h"

// Marker and digits in one array, so that the building tool's patch is what
// LoadString reads. The value is the delivered stub's size until patched. Not
// constexpr: debug information would then carry a second copy of the bytes.
extern const char kStringOneSlot[];
const char kStringOneSlot[] = "<<VORPA-SFX:STRING-1>>" "000049664";

void InstallStringTable() {
  RegisterResource(ResourceType::String, MAKEINTRESOURCE(1), kStringOneSlot + kStringOneSlotMarker.size(),
                   kStringOneDigits);
}
