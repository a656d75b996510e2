#pragma once
// Progress reporting during a run: the shortened file name in control 1 of the
// progress dialog, the percentage in control 2, and the message pump.
#include <cstdint>

#include "extract/progress_reporter.h"  // hdlgProgress: the dialog addressed, which SelfExtract sets
#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

void Progress(const ShortString& FileName, int32_t FileBytesWritten, int32_t FileBytes,
              int32_t TotalBytesWritten, int32_t TotalBytes, bool& Cancel);
void ProcessMessages();
ShortString MinimizeName(const ShortString& FileName);
bool TooBig(HDC hdcCtrl, int Width, const ShortString& S);
void CutFirstDirectory(ShortString& S);
