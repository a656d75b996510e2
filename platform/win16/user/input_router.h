#pragma once
// Raw input from the display back end turned into window messages: hit
// testing, activation on click, capture, double-clicks, the keyboard to the
// focus window, and dragging a window by its caption.
#include <deque>

#include "platform/win16/display/display_backend.h"

// Appends the messages (none or one) that `event` makes for the queue.
void RouteInput(const InputEvent& event, std::deque<MSG>& input_queue);
// Called by DefWindowProc on a press in the caption: the window follows the
// mouse until the button is released.
void StartCaptionDrag(HWND hwnd, POINT screen_pt);
POINT CursorPosition();
// The character the host's keyboard layout gave the last press of `vk`; 0
// when the back end left it to the US layout.
uint8_t LayoutCharacter(WORD vk);
void ResetInputState();
