#pragma once
// The extraction run: SelfExtract handles every entry of the archive in the
// program's own file, and this file owns the run's process-wide state. The
// directory reader sets FFileName and FStartOffset (archive/extraction_state.h).
#include <cstdint>

#include "archive/extraction_state.h"
#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

extern HFILE FInputFile;      // the program's file, for the compressed data
extern HFILE FOutputFile;     // the target file being written
extern int32_t FTotalBytes;   // compressed sizes of all entries
extern int32_t FGrandTotal;   // compressed bytes read in this run
extern int32_t FFileSize;     // compressed size of the current entry: the read limit
extern int32_t FFileTotal;    // compressed bytes of the current entry read so far
extern ShortString FCurrentFile;  // target path of the current entry
extern bool FCancel;          // cancel request
// Decoded bytes of the current entry that reached the target file.
extern int32_t FFileWritten;
// The uncompressed size the current entry's line states: a block that would
// pass it is not written, so a listing tells the most an archive can write.
extern int32_t FFileLength;
// Why the current entry's output stopped before its decoding ended; once it
// has, nothing more is written or read for the entry.
enum class TOutputStop : uint8_t { None, WriteFailed, SizePassed };
extern TOutputStop FOutputStop;

// True when every entry was handled and the run was not stopped; False after
// an invalid directory, an archive that failed to open, a cancel, or a failure
// the run reported in an "Error" box. hdlg is the progress window.
bool SelfExtract(HWND hdlg, const ShortString& OutputDirectory, bool bUseDirectories, bool bOverwrite,
                 bool bRestoreAttr, bool bRestoreDate);
void CancelExtract();

bool OpenArchive();
void CloseArchive();

// The decoder's read and write routines.
void GetBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got);
void PutBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put);

// Shows the ownerless "Error" box with `what`, a line break and `subject`, and
// stops the run: no further entry starts and SelfExtract answers False.
void StopRun(const char* what, const ShortString& subject);
