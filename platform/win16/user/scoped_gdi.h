#pragma once
// Owners for the GDI objects the window manager takes while it paints, so that
// every path gives them back (the object counts tests rely on this).
#include <vector>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"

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

class ScopedBrush {
 public:
  explicit ScopedBrush(COLORREF color) : brush_(CreateSolidBrush(color)) {}
  ~ScopedBrush() { DeleteObject(brush_); }
  ScopedBrush(const ScopedBrush&) = delete;
  ScopedBrush& operator=(const ScopedBrush&) = delete;
  HBRUSH get() const { return brush_; }

 private:
  HBRUSH brush_;
};

// Fills `rect` with a solid colour.
inline void FillSolid(HDC hdc, const RECT& rect, COLORREF color) {
  ScopedBrush brush(color);
  FillRect(hdc, &rect, brush.get());
}
