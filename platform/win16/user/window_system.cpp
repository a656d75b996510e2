/*
 * Resets the window system between tests and drains pending messages without blocking. The reset
 * destroys windows first, then clears the store, activation, queue and input state, and repaints
 * the desktop.
 */
#include "platform/win16/user/window_system.h"

#include "platform/win16/user.h"
#include "platform/win16/user/activation.h"
#include "platform/win16/user/input_router.h"
#include "platform/win16/user/invalidation.h"
#include "platform/win16/user/message_queue.h"
#include "platform/win16/user/window_store.h"

void ResetWindowSystem() {
  // Iterates over a copy of the list, because each DestroyWindow can change the set of top-level
  // windows.
  for (HWND h : std::vector<HWND>(TopLevelWindows())) DestroyWindow(h);
  ResetWindowStore();
  ResetActivation();
  ResetMessageQueue();
  ResetInputState();
  PaintWholeDesktop();
}

bool RunMessagesUntilIdle() {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) return false;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return true;
}
