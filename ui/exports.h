#pragma once
// The program's exported procedures, by ordinal, and the way the program
// takes them back from the module's export table.
#include "platform/win16/types.h"

enum ExportOrdinal : WORD {
  kExportDirListProc = 1,
  kExportCreateDirDialogProc = 2,
  kExportProgressDialogProc = 3,
  kExportSelfExtractDialogProc = 4,
};

// Enters the four procedures; repeating it changes nothing.
void RegisterProgramExports();
WNDPROC ExportedWindowProc(ExportOrdinal ordinal);
DLGPROC ExportedDialogProc(ExportOrdinal ordinal);
