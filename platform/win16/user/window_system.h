#pragma once
// Services around the window system for start-up code and tests.
#include "platform/win16/types.h"

// Destroys every window, forgets classes, queue, focus and input state, and
// clears the screen to the desktop: a clean start for each test.
void ResetWindowSystem();
// Translates and dispatches what is queued, the input the display has ready
// and pending paints, without waiting. Stops when nothing is left (true) or
// at WM_QUIT, which it takes (false).
bool RunMessagesUntilIdle();
// How many times MessageBeep was called.
int MessageBeepCount();
