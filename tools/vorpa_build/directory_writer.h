#pragma once
// The archive's directory as bytes: list begin, the entries' tagged values in
// the archive's field order, list end. Integers in the smallest width that
// holds them, timestamps as 80-bit extended floats.
#include <span>
#include <string>

#include "tools/vorpa_build/archive_entry.h"

// Names must be at most 255 characters (UnreadableEntryProblem checks that).
std::string DirectoryBytes(std::span<const ArchiveEntry> entries);
