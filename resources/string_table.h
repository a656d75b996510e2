#pragma once
// The stub's string table. String 1 is the archive offset as nine digits; it
// lives in a slot the building tool finds by its marker and overwrites (see
// docs/string-resource-slot.md).
#include <cstddef>
#include <string_view>

constexpr size_t kStringOneMarkerSize = 22;
constexpr size_t kStringOneDigits = 9;

// The slot: the marker, the nine digits and a terminating zero. Its bytes are
// spelled out in one place only (string_table.cpp), so that a binary carries
// the marker exactly once however it is compiled: a second copy, such as an
// unoptimised build leaves of every constant, would make the stub ambiguous.
extern const char kStringOneSlot[kStringOneMarkerSize + kStringOneDigits + 1];

// The marker, seen through the slot rather than copied from it.
inline constexpr std::string_view kStringOneSlotMarker{kStringOneSlot, kStringOneMarkerSize};

// Registers the table with the module's resources; called once at start-up.
void InstallStringTable();
