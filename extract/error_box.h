#pragma once
// The ownerless "Error" box of the extraction: what went wrong, a line break,
// and what it concerns (a path, a name, the file system's reason).
#include "platform/runtime/short_string.h"

void ShowErrorBox(const char* what, const ShortString& subject);
