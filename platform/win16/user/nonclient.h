#pragma once
// The non-client area in the Windows 3.1 look: border lines, the thick band of
// a modal or sizing frame, the caption bar and the system-menu box. All
// rectangles here are relative to the window's top-left corner.
#include "platform/win16/types.h"

struct Window;

// Widths of the frame on each side (the caption counts into the top).
RECT FrameInsets(const Window& window);
bool HasCaption(const Window& window);
RECT CaptionRect(const Window& window);
RECT SystemMenuBoxRect(const Window& window);  // empty without WS_SYSMENU

// WM_NCHITTEST's default answer for a point in screen coordinates.
int FrameHitTest(const Window& window, POINT screen_pt);
// Draws the frame and caption, active or inactive as the caption was last set.
void PaintFrame(const Window& window);
