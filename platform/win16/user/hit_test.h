#pragma once
// Which window is under a point of the screen.
#include "platform/win16/types.h"

// The topmost visible top-level window containing `pt`, enabled or not.
HWND TopLevelWindowAt(POINT pt);
// The deepest visible, enabled child of `top` containing `pt` (or `top`
// itself). Children answering WM_NCHITTEST with HTTRANSPARENT, such as group
// boxes, let the point through to the windows below them.
HWND DeepestWindowAt(HWND top, POINT pt);
