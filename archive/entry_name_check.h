#pragma once
// Entry names come from the file being read, so a name must not be able to
// leave the target directory, break the entry line or name what DOS cannot
// hold: no ".", ".." or empty component, no drive letter or other ':', no
// control character (the tab included), none of * ? < > | " (wildcards and
// characters DOS names never hold). One leading backslash is allowed, and so
// is an empty name, which names no file.
#include "platform/runtime/short_string.h"

bool IsSafeEntryName(const ShortString& name);
