#pragma once
// The loop of a modal piece of the window system that takes the mouse and the
// keyboard for itself (a popup menu, moving a window by its system menu):
// the mouse is captured to one window, every key and mouse message goes to
// the handler, everything else (paints, posted messages) is dispatched.
#include <functional>

#include "platform/win16/types.h"

enum class ModalStep { Continue, Finish };

// Ends when `handle` answers Finish, when the capture is taken away or the
// window destroyed, or at WM_QUIT, which is posted again for the loop outside.
// Mouse messages carry their screen point in `pt`.
void RunModalInput(HWND window, const std::function<ModalStep(const MSG&)>& handle);

bool IsKeyMessage(UINT message);
// A key message made by holding the key down.
bool IsKeyRepeat(const MSG& msg);
bool IsInWindow(HWND window, POINT screen_pt);

// A window destroyed when the owner goes, on every way out.
class OwnedWindow {
 public:
  explicit OwnedWindow(HWND hwnd = 0) : hwnd_(hwnd) {}
  ~OwnedWindow();
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;
  void reset(HWND hwnd) { hwnd_ = hwnd; }
  HWND get() const { return hwnd_; }

 private:
  HWND hwnd_;
};
