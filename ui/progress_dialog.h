#pragma once
// The progress dialog (template QZPROGRESSCLASS) and its bar.
#include "platform/win16/types.h"

extern HWND hDlgProgress;  // the progress dialog, as the Extract command created it

BOOL ProgressDialogProc(HWND hwndDlg, UINT uMsg, WPARAM wp, LPARAM lp);
void DrawProgress(HWND hwndProgress, HDC hdcProgress, RECT Rect);
