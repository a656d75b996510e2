#include "archive/extraction_state.h"

ShortString FFileName;
int32_t FStartOffset = 0;
