#pragma once
// The system menu of a captioned window with WS_SYSMENU, as Windows 3.1 shows
// it under the system-menu box: Restore, Move, Size, Minimize, Maximize,
// Close and Switch To... Windows here can be moved and closed; the other
// commands have nothing to act on and show grey. A click on the box or
// Alt+Space opens it, a double-click on the box closes the window.
#include "platform/win16/types.h"

// DefWindowProc's answer to WM_SYSCOMMAND.
LRESULT DefSystemCommand(HWND hwnd, WPARAM wp, LPARAM lp);
