#pragma once
// The Extract command: the run into curDir with the progress dialog shown and
// the main dialog disabled; a run that ends without cancel ends the program.
#include "platform/win16/types.h"

void ExtractCommand(HWND hwndDlg);
