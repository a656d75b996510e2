/*
 * Enters the four dialog and window procedures in the export table under their ordinals. It takes
 * each one back by looking up its ordinal in the program instance's module and casting the result
 * to the window-procedure or dialog-procedure type the caller needs.
 */
#include "ui/exports.h"

#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/exports.h"
#include "ui/create_directory_dialog.h"
#include "ui/main_dialog_commands.h"
#include "ui/main_window.h"
#include "ui/progress_dialog.h"

namespace {
template <typename Proc>
FARPROC AsFarProc(Proc proc) {
  return reinterpret_cast<FARPROC>(proc);
}

// MAKEINTRESOURCE passes the ordinal as a number, so the lookup goes by ordinal and not by name.
FARPROC Exported(ExportOrdinal ordinal) { return GetProcAddress(GetProgramInstance(), MAKEINTRESOURCE(ordinal)); }
}  // namespace

void RegisterProgramExports() {
  RegisterExport(kExportDirListProc, AsFarProc(DirListProc));
  RegisterExport(kExportCreateDirDialogProc, AsFarProc(CreateDirDialogProc));
  RegisterExport(kExportProgressDialogProc, AsFarProc(ProgressDialogProc));
  RegisterExport(kExportSelfExtractDialogProc, AsFarProc(SelfExtractDialogProc));
}

WNDPROC ExportedWindowProc(ExportOrdinal ordinal) { return reinterpret_cast<WNDPROC>(Exported(ordinal)); }

DLGPROC ExportedDialogProc(ExportOrdinal ordinal) { return reinterpret_cast<DLGPROC>(Exported(ordinal)); }
