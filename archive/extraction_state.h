#pragma once
// The extraction's process-wide state, in the lowest layer that uses it: the
// directory reader sets FFileName and FStartOffset, the extraction run and the
// entry extraction (extract/) the rest.
#include <cstdint>

#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

extern ShortString FFileName;  // full DOS path of the program's own file
extern int32_t FStartOffset;   // file position of the data area's first byte
extern HFILE FInputFile;       // the program's file, for the compressed data
extern HFILE FOutputFile;      // the target file being written
extern int32_t FTotalBytes;    // compressed sizes of all entries
extern int32_t FGrandTotal;    // compressed bytes read in this run
extern int32_t FFileSize;      // compressed size of the current entry: the read limit
extern int32_t FFileTotal;     // compressed bytes of the current entry read so far
extern ShortString FCurrentFile;  // target path of the current entry
extern bool FCancel;           // cancel request

// Decoded bytes of the current entry that reached the target file.
extern int32_t FFileWritten;
// The uncompressed size the current entry's line states: a block that would
// pass it is not written, so a listing tells the most an archive can write.
extern int32_t FFileLength;
// Why the current entry's output stopped before its decoding ended; once it
// has, nothing more is written or read for the entry.
enum class TOutputStop : uint8_t { None, WriteFailed, SizePassed };
extern TOutputStop FOutputStop;
