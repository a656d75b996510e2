#pragma once
// The run reports progress through a replaceable routine with the signature of
// the progress window's Progress: the stub installs the window's, the building
// tool a console line, tests their own. Nothing installed: no reporting.
#include <cstdint>
#include <functional>

#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

// FileName, FileBytesWritten, FileBytes, TotalBytesWritten, TotalBytes, Cancel.
using ProgressProc = std::function<void(const ShortString&, int32_t, int32_t, int32_t, int32_t, bool&)>;

extern ProgressProc ProgressReporter;

// The progress window of the current (or last) run, whose controls the
// window's Progress addresses; SelfExtract sets it.
extern HWND hdlgProgress;
