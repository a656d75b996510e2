#pragma once
// The extraction's process-wide state. The directory reader sets the first
// two; the extraction run declares the rest beside them.
#include <cstdint>

#include "platform/runtime/short_string.h"

extern ShortString FFileName;  // full DOS path of the program's own file
extern int32_t FStartOffset;   // file position of the data area's first byte
