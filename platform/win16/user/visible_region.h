#pragma once
// Which parts of the screen a window may draw on: its area, cut to its
// ancestors' client areas and the screen, minus the top-level windows above
// its own, minus siblings above it where WS_CLIPSIBLINGS asks for that and
// minus its children where WS_CLIPCHILDREN does. Rectangles in screen coordinates.
#include <vector>

#include "platform/win16/types.h"

struct Window;

std::vector<RECT> VisibleRects(const Window& window, RECT area);
// The desktop: the screen minus every visible top-level window.
std::vector<RECT> DesktopVisibleRects(RECT area);
// Removes `cut` from a set of non-overlapping rectangles.
std::vector<RECT> CutRect(const std::vector<RECT>& from, const RECT& cut);
