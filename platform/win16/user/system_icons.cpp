// The system icons, 32 x 32, drawn with GDI calls. An icon's handle is its
// IDI_* number.
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"

namespace {
constexpr int kSize = 32;  // SM_CXICON, SM_CYICON

// IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION and IDI_ASTERISK as numbers.
constexpr HICON kHand = 32513, kQuestion = 32514, kExclamation = 32515, kAsterisk = 32516;

uintptr_t NumberOf(const char* name) { return reinterpret_cast<uintptr_t>(name); }

// Fills the shape row by row: `span(row, inset)` gives how far the shape's
// edge lies inside the icon's box on that row, or -1 where the row is empty.
// The outline is drawn by filling the shape once more, one pixel smaller.
void FillShape(HDC hdc, int x, int y, const std::function<int(int, int)>& span, COLORREF fill) {
  SolidBrush outline(RGB(0, 0, 0)), inside(fill);
  for (int pass = 0; pass < 2; ++pass) {
    for (int row = 0; row < kSize; ++row) {
      int inset = span(row, pass);
      if (inset < 0 || inset * 2 >= kSize) continue;
      RECT r{x + inset, y + row, x + kSize - inset, y + row + 1};
      FillRect(hdc, &r, pass == 0 ? outline.get() : inside.get());
    }
  }
}

int Disc(int row, int shrink) {
  double radius = kSize / 2.0 - shrink;
  double dy = row + 0.5 - kSize / 2.0;
  if (std::abs(dy) >= radius) return -1;
  return static_cast<int>(std::lround(kSize / 2.0 - std::sqrt(radius * radius - dy * dy)));
}

int Octagon(int row, int shrink) {
  if (row < shrink || row >= kSize - shrink) return -1;
  int corner = 9;
  int from_edge = std::min(row - shrink, kSize - 1 - shrink - row);
  return shrink + std::max(0, corner - from_edge);
}

// Point up, base at the bottom.
int Triangle(int row, int shrink) {
  int top = 1 + shrink * 2, bottom = kSize - 1 - shrink;
  if (row < top || row >= bottom) return -1;
  double half = (row - top + 1) * (kSize / 2.0 - shrink) / (bottom - top);
  return static_cast<int>(kSize / 2.0 - half);
}

void DrawGlyph(HDC hdc, int x, int y, const char* glyph, COLORREF color, int dy) {
  RECT r{x, y + dy, x + kSize, y + kSize + dy};
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, color);
  DrawText(hdc, glyph, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
}  // namespace

HICON LoadIcon(HINSTANCE, const char* name) {
  if (!name) return 0;
  uintptr_t id = IS_INTRESOURCE(name) ? NumberOf(name) : name[0] == '#' ? std::strtoul(name + 1, nullptr, 10) : 0;
  return id >= kHand && id <= kAsterisk ? static_cast<HICON>(id) : 0;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
  switch (icon) {
    case kHand:
      FillShape(hdc, x, y, Octagon, RGB(255, 0, 0));
      FillSolid(hdc, {x + 7, y + 13, x + kSize - 7, y + kSize - 13}, RGB(255, 255, 255));
      return TRUE;
    case kQuestion:
      FillShape(hdc, x, y, Disc, RGB(0, 128, 0));
      DrawGlyph(hdc, x, y, "?", RGB(255, 255, 255), 0);
      return TRUE;
    case kExclamation:
      FillShape(hdc, x, y, Triangle, RGB(255, 255, 0));
      DrawGlyph(hdc, x, y, "!", RGB(0, 0, 0), 4);
      return TRUE;
    case kAsterisk:
      FillShape(hdc, x, y, Disc, RGB(255, 255, 255));
      DrawGlyph(hdc, x, y, "i", RGB(0, 0, 255), 0);
      return TRUE;
    default: return FALSE;
  }
}
