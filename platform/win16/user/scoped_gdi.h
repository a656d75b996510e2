#pragma once
// Owners for the screen and window DCs the window manager and the controls
// take while they paint, so that every path gives them back; brushes and
// selections come from the GDI guards.
#include <vector>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/gdi/gdi_guards.h"
#include "platform/win16/user.h"

class ScopedScreenDC {
 public:
  ScopedScreenDC(POINT origin, std::vector<RECT> visible)
      : hdc_(CreateScreenDC(origin, std::move(visible))) {}
  ~ScopedScreenDC() { DeleteScreenDC(hdc_); }
  ScopedScreenDC(const ScopedScreenDC&) = delete;
  ScopedScreenDC& operator=(const ScopedScreenDC&) = delete;
  HDC get() const { return hdc_; }

 private:
  HDC hdc_;
};

// GetDC of a window, released with the owner; the DC is as GetDC gives it
// (the DC's default font, none of the window's selected).
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
  ~WindowDC() { ReleaseDC(hwnd_, hdc_); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return hdc_; }

 private:
  HWND hwnd_;
  HDC hdc_;
};
