#pragma once
// Whether the screen shows what the windows would paint now: every window and
// the desktop are repainted from scratch and the pixels compared with what was
// there. A window left unpainted, or painted over by a neighbour and never
// redrawn, shows as a difference.
#include <string>

#include "platform/win16/types.h"

struct RepaintDifference {
  int pixels = 0;  // how many pixels the full repaint changed
  RECT bounds{};   // the smallest rectangle holding them (screen coordinates)
};

RepaintDifference DifferenceFromFullRepaint();
// For failure messages: "none", or the count and the bounds.
std::string Describe(const RepaintDifference& difference);
