#pragma once
// Start-up, the main dialog window and the message loop.
#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

extern HBRUSH hbr;         // COLOR_BTNFACE brush, background of every window of the program
extern ShortString curDir;  // the extraction target directory
extern HWND hDlg;           // the main dialog window

void RegisterDialog();
LRESULT SelfExtractDialogProc(HWND hwndDlg, UINT uMsg, WPARAM wp, LPARAM lp);
