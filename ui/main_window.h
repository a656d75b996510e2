#pragma once
// Start-up, the main dialog window and the message loop.
#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

extern HBRUSH hbr;         // COLOR_BTNFACE brush, background of every window of the program
extern ShortString curDir;  // the extraction target directory
extern HWND hDlg;           // the main dialog window

void RegisterDialog();
LRESULT SelfExtractDialogProc(HWND hwndDlg, UINT uMsg, WPARAM wp, LPARAM lp);

// The whole program after the runtime's start: the display, the resources,
// the message boxes, the exported procedures, then RunMainDialog. Returns the
// exit code.
int RunSelfExtractor();
// Registers the class, makes hbr and curDir, shows the main dialog and runs
// the message loop until the window is gone; deletes hbr. 0 after a normal end.
int RunMainDialog();
