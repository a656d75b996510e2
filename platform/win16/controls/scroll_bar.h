#pragma once
// The vertical scroll bar a list box draws along its right edge: arrows at both
// ends, a square thumb, and the trough between them for paging.
#include "platform/win16/types.h"

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

class VerticalScrollBar {
 public:
  // position runs from 0 to max_position; with max_position 0 there is no thumb.
  VerticalScrollBar(const RECT& bar, int position, int max_position);

  RECT UpArrow() const;
  RECT DownArrow() const;
  RECT Thumb() const;
  ScrollPart HitTest(POINT pt) const;
  // The position whose thumb starts nearest to thumb_top.
  int PositionForThumbTop(int thumb_top) const;
  void Draw(HDC hdc, ScrollPart pressed) const;

 private:
  int ArrowHeight() const;
  int TroughTop() const { return bar_.top + ArrowHeight(); }
  int TroughBottom() const { return bar_.bottom - ArrowHeight(); }
  RECT bar_;
  int position_;
  int max_position_;
};
