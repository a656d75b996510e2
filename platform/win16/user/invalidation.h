#pragma once
// Invalid areas and who paints next. A window collects one invalid rectangle
// (the union of what was invalidated) and a flag for its frame; WM_PAINT is
// made from them when the queue is otherwise empty. The desktop has no window
// procedure: uncovered desktop is painted at once.
#include "platform/win16/types.h"

struct Window;

// Adds `rect` (client coordinates, clipped to the client area) to the window's
// invalid area, and to its children's where they overlap it, unless the window
// clips its children.
void InvalidateClientArea(Window& window, RECT rect, bool erase);
// The whole window, frame included, and all its descendants.
void InvalidateWholeWindow(Window& window);
// Something that covered `area` (screen coordinates) went away: what lies
// beneath in `parent`'s client area (0: the desktop and top-level windows) is
// invalid now.
void ExposeScreenArea(HWND parent, RECT area);
void PaintDesktop(RECT area);
void PaintWholeDesktop();

bool NeedsPaint(const Window& window);
// The next window that needs painting, parents before their children, or 0.
// `filter` limits the search to a window and its descendants (0: all).
HWND FindWindowToPaint(HWND filter);
// Sends WM_NCPAINT when the frame is invalid; true if the client still is.
bool PaintFrameIfDirty(HWND hwnd);
