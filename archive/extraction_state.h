#pragma once
// The two pieces of the extraction's state that the directory reader sets. The
// rest of the state belongs to the extraction run (extract/extraction_run.h),
// which builds on this library.
#include <cstdint>

#include "platform/runtime/short_string.h"

extern ShortString FFileName;  // full DOS path of the program's own file
extern int32_t FStartOffset;   // file position of the data area's first byte
