#pragma once
// Owners for GDI objects and selections, so that every path that takes one
// gives it back (the object counts that tests check rely on this).
#include "platform/win16/gdi.h"

// Any GDI object handle: deleted with the owner (0 is left alone).
class OwnedGdiObject {
 public:
  explicit OwnedGdiObject(HGDIOBJ object) : object_(object) {}
  ~OwnedGdiObject() {
    if (object_) DeleteObject(object_);
  }
  OwnedGdiObject(const OwnedGdiObject&) = delete;
  OwnedGdiObject& operator=(const OwnedGdiObject&) = delete;
  HGDIOBJ get() const { return object_; }

 private:
  HGDIOBJ object_;
};

class SolidBrush : public OwnedGdiObject {
 public:
  explicit SolidBrush(COLORREF color) : OwnedGdiObject(CreateSolidBrush(color)) {}
};

// A memory DC compatible with `like`.
class MemoryDC {
 public:
  explicit MemoryDC(HDC like) : hdc_(CreateCompatibleDC(like)) {}
  ~MemoryDC() { DeleteDC(hdc_); }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  HDC get() const { return hdc_; }

 private:
  HDC hdc_;
};

// Selects `object` (when not 0) into `hdc` for the scope, then selects back
// what was there before, so that both can be deleted.
class Selection {
 public:
  Selection(HDC hdc, HGDIOBJ object) : hdc_(hdc), previous_(object ? SelectObject(hdc, object) : 0) {}
  ~Selection() {
    if (previous_) SelectObject(hdc_, previous_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC hdc_;
  HGDIOBJ previous_;
};

// Fills `rect` with a solid colour.
inline void FillSolid(HDC hdc, const RECT& rect, COLORREF color) {
  SolidBrush brush(color);
  FillRect(hdc, &rect, brush.get());
}
