#pragma once
// Activation, focus and capture bookkeeping shared by the window sources.
#include "platform/win16/types.h"

// Makes `top` the active top-level window (WA_ACTIVE or WA_CLICKACTIVE), raising it.
void ActivateTopLevel(HWND top, WORD how);
// Puts a window (with the windows it owns) on top of its siblings, repainting
// what it uncovers of itself.
void RaiseWindow(HWND hwnd);
// A window is going away or being hidden: focus, capture and activation must
// not stay on it or inside it.
void LeaveWindow(HWND hwnd);
void ResetActivation();
// The focus a top-level window gives back when it is active again: the child
// that had it last (or the one set here before any had it), as long as that
// child can still take it; 0 otherwise.
HWND RememberedFocus(HWND top);
void RememberFocus(HWND top, HWND child);
