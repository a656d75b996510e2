#include "ui/extract_command.h"

#include "extract/extraction_run.h"
#include "platform/runtime/interrupt_guard.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"
#include "ui/exports.h"
#include "ui/main_dialog_commands.h"
#include "ui/main_window.h"
#include "ui/progress_dialog.h"

namespace {
// An option is on only when its box answers exactly 1.
bool Checked(HWND hwndDlg, int id) { return SendDlgItemMessage(hwndDlg, id, BM_GETCHECK, 0, 0) == 1; }

// A signal or the display lost during the run ends the program, but only
// once the run has stopped and removed the entry under way.
bool ExtractUntilInterrupted(HWND progress, bool bUseDirectories, bool bOverwrite, bool bRestoreAttr,
                             bool bRestoreDate) {
  InterruptGuard interrupt;  // ends the program as it goes, when an end was noted
  return SelfExtract(progress, curDir, bUseDirectories, bOverwrite, bRestoreAttr, bRestoreDate);
}
}  // namespace

void ExtractCommand(HWND hwndDlg) {
  hDlgProgress = CreateDialog(GetProgramInstance(), "QZProgressClass", 0,
                              ExportedDialogProc(kExportProgressDialogProc));
  ShowWindow(hDlgProgress, SW_SHOW);
  EnableWindow(hwndDlg, FALSE);
  bool bUseDirectories = Checked(hwndDlg, kDirectoryNamesBox);
  bool bOverwrite = Checked(hwndDlg, kOverwriteBox);
  bool bRestoreAttr = Checked(hwndDlg, kAttributesBox);
  bool bRestoreDate = Checked(hwndDlg, kDateTimeBox);
  bool done = ExtractUntilInterrupted(hDlgProgress, bUseDirectories, bOverwrite, bRestoreAttr, bRestoreDate);
  EnableWindow(hwndDlg, TRUE);
  DestroyWindow(hDlgProgress);
  if (done) DestroyWindow(hwndDlg);
}

