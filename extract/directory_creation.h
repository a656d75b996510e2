#pragma once
// Makes sure a directory path exists, creating each missing level from the
// outermost inward. Paths are ANSI short strings with '\' as the separator.
#include "platform/runtime/short_string.h"

// True when Name denotes an existing directory; a bare drive ("d:" or "d:\")
// asks whether the first entry of its root is a directory. Never fails.
bool DirectoryExists(ShortString Name);

// Makes the one directory sDir, whose parent must exist. False on any failure;
// never raises.
bool CreateDirectory(const ShortString& sDir);

// Afterwards every directory of Dir exists. Names shorter than 3 characters
// (once one trailing '\' is gone) count as present. Raises Exception "This is
// not a valid directory name" for an empty path, a ':' other than a drive's,
// or a level that cannot be made; levels made before the failure remain.
void ForceDirectory(ShortString Dir);
