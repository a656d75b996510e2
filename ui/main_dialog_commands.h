#pragma once
// The main dialog's working cases: the set-up at its first activation, the
// owner-drawn lists, the commands Extract, drive selection, directory
// selection and Create Dir, and the directory list's subclass procedure.
#include "platform/win16/types.h"

// Main dialog controls.
constexpr int kExtractButton = 1, kDirectoryNamesBox = 3, kOverwriteBox = 4, kDriveList = 5, kDirectoryList = 6,
              kDateTimeBox = 7, kAttributesBox = 8, kCreateDirButton = 9;

extern WNDPROC lpfnOldList;  // the directory list box's own procedure

// WM_ACTIVATE: the set-up, while the drive list is still empty.
void ActivateMainDialog(HWND hwndDlg);
// WM_DRAWITEM for control `id`.
void DrawMainDialogItem(WPARAM id, const DRAWITEMSTRUCT& item);
// WM_COMMAND 1, 5, 6 and 9. True with `result` set when the message is done;
// false when it goes on to DefWindowProc.
bool MainDialogCommand(HWND hwndDlg, WPARAM wp, LPARAM lp, LRESULT& result);

LRESULT DirListProc(HWND hwndList, UINT uMsg, WPARAM wp, LPARAM lp);
