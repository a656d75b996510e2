#pragma once
// The directory path a name typed in the Create Directory dialog stands for.
#include "platform/runtime/short_string.h"

// A typed drive path ("E:\data", "E:") stands as it is, a rooted one ("\tmp")
// goes on the drive of curDir, anything else lies below curDir. "." and ".."
// levels are resolved (".." stops at the root) and doubled backslashes
// dropped, so the result names each directory once; letter case and a
// trailing backslash stay as typed. A longer path than 255 characters is cut.
ShortString TypedDirectoryPath(const ShortString& curDir, const ShortString& text);
