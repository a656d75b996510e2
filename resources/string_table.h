#pragma once
// The stub's string table. String 1 is the archive offset as nine digits; it
// lives in a slot the building tool finds by its marker and overwrites (see
// docs/string-resource-slot.md).
#include <cstddef>
#include <string_view>

// The slot is these bytes followed directly by the nine digits; they occur
// exactly once in the stub.
constexpr std::string_view kStringOneSlotMarker = "<<VORPA-SFX:STRING-1>>";
constexpr size_t kStringOneDigits = 9;

// Registers the table with the module's resources; called once at start-up.
void InstallStringTable();
