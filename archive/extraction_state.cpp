/*
 * Defines the extraction's process-wide state; both file handles start at -1, which no open file
 * has.
 */
#include "archive/extraction_state.h"

ShortString FFileName;
int32_t FStartOffset = 0;
HFILE FInputFile = -1;
HFILE FOutputFile = -1;
int32_t FTotalBytes = 0;
int32_t FGrandTotal = 0;
int32_t FFileSize = 0;
int32_t FFileTotal = 0;
ShortString FCurrentFile;
bool FCancel = false;
int32_t FFileWritten = 0;
int32_t FFileLength = 0;
TOutputStop FOutputStop = TOutputStop::None;
