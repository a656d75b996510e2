#pragma once
// The extraction run: SelfExtract handles every entry of the archive in the
// program's own file. Its state lives in archive/extraction_state.h.
#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

// True when every entry was handled and the run was not stopped; False after
// an invalid directory, an archive that failed to open, a cancel, or a failure
// the run reported in an "Error" box. hdlg is the progress window.
bool SelfExtract(HWND hdlg, const ShortString& OutputDirectory, bool bUseDirectories, bool bOverwrite,
                 bool bRestoreAttr, bool bRestoreDate);
void CancelExtract();

bool OpenArchive();
void CloseArchive();
