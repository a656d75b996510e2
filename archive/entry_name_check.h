#pragma once
// Entry names come from the file being read, so a name must not be able to
// leave the target directory or break the entry line: no ".." component, no
// drive letter or other ':', no leading double backslash, no control
// character (the tab included). A single leading backslash is allowed.
#include "platform/runtime/short_string.h"

bool IsSafeEntryName(const ShortString& name);
