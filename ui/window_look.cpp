/*
 * Shared window helpers: centring a window on the screen and colouring controls on the hbr
 * background.
 */
#include "ui/window_look.h"

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "ui/main_window.h"

void CentreOnScreen(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  // A 200-pixel-wide window on a 640-pixel screen goes to x = 220.
  MoveWindow(hwnd, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
             width, height, FALSE);
}

HBRUSH ButtonFaceColours(HDC hdc) {
  SetBkMode(hdc, TRANSPARENT);
  SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
  return hbr;
}
