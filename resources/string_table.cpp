#include "resources/string_table.h"

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/resource_registry.h"

// Marker and digits in one array, so that the building tool's patch is what
// LoadString reads. The value is the delivered stub's size until patched. Not
// constexpr: debug information would then carry a second copy of the bytes.
// The array's size refuses a longer text; the tests read the digits where a
// shorter one would leave zeros.
const char kStringOneSlot[kStringOneMarkerSize + kStringOneDigits + 1] = "<<VORPA-SFX:STRING-1>>" "000049664";

void InstallStringTable() {
  RegisterResource(ResourceType::String, MAKEINTRESOURCE(1), kStringOneSlot + kStringOneMarkerSize,
                   kStringOneDigits);
}
