#pragma once
// Directories and drives: make and change directory (raising EInOutError on
// failure), the current directory of each drive, the current drive.
#include <cstdint>
#include <string_view>

#include "platform/runtime/short_string.h"

void DosMkDir(std::string_view name);
// "X:" changes the current drive; a path with a drive letter changes that
// drive first, then its current directory.
void DosChDir(std::string_view name);

// Upper-case letter, ":\", the path below the root in the ANSI set, no trailing
// backslash. drive: 0 the current drive, 1 A:, 2 B:, ... The root when the
// drive is unknown.
ShortString DosGetCurDir(uint8_t drive);

char DosGetCurrentDrive();
