/*
 * Derives every part's rectangle from the bar rectangle and the position range on each call, and
 * the list box builds a VerticalScrollBar from its current state each time it needs one. Arrows
 * are square unless the bar is shorter than two widths, and the square thumb slides through the
 * trough between them. HitTest and PositionForThumbTop map the pointer back through the same
 * geometry that Draw paints.
 */
#include "platform/win16/controls/scroll_bar.h"

#include <algorithm>

#include "platform/win16/controls/control_support.h"

VerticalScrollBar::VerticalScrollBar(const RECT& bar, int position, int max_position)
    : bar_(bar), position_(position), max_position_(std::max(0, max_position)) {}

int VerticalScrollBar::ArrowHeight() const {
  // A 17-wide bar 100 tall gets 17-pixel arrows; one only 20 tall gets 10.
  return std::min(bar_.right - bar_.left, (bar_.bottom - bar_.top) / 2);
}

RECT VerticalScrollBar::UpArrow() const { return RECT{bar_.left, bar_.top, bar_.right, TroughTop()}; }
RECT VerticalScrollBar::DownArrow() const { return RECT{bar_.left, TroughBottom(), bar_.right, bar_.bottom}; }

// Parts overlap by one pixel so that neighbouring outlines share a line.
RECT VerticalScrollBar::Thumb() const {
  int size = bar_.right - bar_.left;
  // Travel is the trough length minus the thumb, plus the two shared outline pixels. For a trough
  // from 17 to 83 and size 17 it is 51, and position 2 of 4 puts the top at 16 + 25 = 41.
  int travel = TroughBottom() - TroughTop() - size + 2;
  if (max_position_ == 0 || travel < 0) return RECT{};
  int top = TroughTop() - 1 + travel * position_ / max_position_;
  return RECT{bar_.left, top, bar_.right, top + size};
}

ScrollPart VerticalScrollBar::HitTest(POINT pt) const {
  if (!PtInRect(&bar_, pt)) return ScrollPart::None;
  if (pt.y < TroughTop()) return ScrollPart::LineUp;
  if (pt.y >= TroughBottom()) return ScrollPart::LineDown;
  RECT thumb = Thumb();
  if (IsRectEmpty(&thumb)) return ScrollPart::None;
  if (pt.y < thumb.top) return ScrollPart::PageUp;
  if (pt.y >= thumb.bottom) return ScrollPart::PageDown;
  return ScrollPart::Thumb;
}

int VerticalScrollBar::PositionForThumbTop(int thumb_top) const {
  int size = bar_.right - bar_.left;
  int travel = TroughBottom() - TroughTop() - size + 2;
  if (max_position_ == 0 || travel <= 0) return 0;
  int offset = std::clamp(thumb_top - (TroughTop() - 1), 0, travel);
  // Rounds to the nearest position: with travel 51 and max 4, offset 25 gives (100 + 25) / 51 = 2.
  return (offset * max_position_ + travel / 2) / travel;
}

void VerticalScrollBar::Draw(HDC hdc, ScrollPart pressed) const {
  FillSolid(hdc, bar_, RGB(0, 0, 0));
  RECT trough{bar_.left + 1, TroughTop(), bar_.right - 1, TroughBottom()};
  FillSysColor(hdc, trough, COLOR_SCROLLBAR);
  // The arrows turn grey when there is nothing to scroll.
  COLORREF arrow_color = max_position_ ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
  RECT up = UpArrow(), down = DownArrow();
  DrawRaisedBox(hdc, up, 1, pressed == ScrollPart::LineUp);
  DrawRaisedBox(hdc, down, 1, pressed == ScrollPart::LineDown);
  DrawArrow(hdc, up, true, arrow_color);
  DrawArrow(hdc, down, false, arrow_color);
  RECT thumb = Thumb();
  if (!IsRectEmpty(&thumb)) DrawRaisedBox(hdc, thumb, 1, false);
}
