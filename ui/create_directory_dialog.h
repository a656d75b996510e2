#pragma once
// The Create Directory dialog (template QZCREATEDIALOG).
#include "platform/win16/types.h"

BOOL CreateDirDialogProc(HWND hwndDlg, UINT uMsg, WPARAM wp, LPARAM lp);
