// Rectangle arithmetic; a rectangle holds its left and top edges, not its right and bottom.
#include <algorithm>

#include "platform/win16/gdi.h"

void SetRect(RECT* rect, int left, int top, int right, int bottom) { *rect = RECT{left, top, right, bottom}; }

void SetRectEmpty(RECT* rect) { *rect = RECT{}; }

// Positive dx and dy grow every side. Negative values shrink it and can leave right below left,
// which IsRectEmpty treats as empty.
void InflateRect(RECT* rect, int dx, int dy) {
  rect->left -= dx;
  rect->top -= dy;
  rect->right += dx;
  rect->bottom += dy;
}

void OffsetRect(RECT* rect, int dx, int dy) {
  rect->left += dx;
  rect->top += dy;
  rect->right += dx;
  rect->bottom += dy;
}

BOOL PtInRect(const RECT* rect, POINT pt) {
  return pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top && pt.y < rect->bottom;
}

// Right and bottom are exclusive, as PtInRect shows, so {0,0,0,5} has zero width and is empty;
// inverted rectangles are empty too.
BOOL IsRectEmpty(const RECT* rect) { return rect->right <= rect->left || rect->bottom <= rect->top; }

// An empty overlap is normalised to all zeros, so the caller never receives an inverted rectangle.
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  *out = IsRectEmpty(&r) ? RECT{} : r;
  return !IsRectEmpty(out);
}

// Empty inputs are ignored rather than stretching the union towards them: {0,0,0,0} and
// {5,5,10,10} give {5,5,10,10}.
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
  if (IsRectEmpty(a)) {
    *out = IsRectEmpty(b) ? RECT{} : *b;
  } else if (IsRectEmpty(b)) {
    *out = *a;
  } else {
    *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return !IsRectEmpty(out);
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
