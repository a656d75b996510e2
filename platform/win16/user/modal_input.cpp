/*
 * Runs a modal loop that holds the mouse capture. RunModalInput captures the mouse to one window,
 * hands every key and mouse message to the caller's handler and dispatches all other messages. The
 * small helpers test messages and points for such handlers, and OwnedWindow destroys its window
 * when it goes out of scope.
 */
#include "platform/win16/user/modal_input.h"

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"

namespace {
bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONDBLCLK);
}
}  // namespace

bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

// Bit 30 of lParam is the previous key state, so it is set when the key was already down and a
// held key's repeats test true.
bool IsKeyRepeat(const MSG& msg) { return (static_cast<uint32_t>(msg.lParam) & (1u << 30)) != 0; }

bool IsInWindow(HWND window, POINT screen_pt) {
  RECT r;
  GetWindowRect(window, &r);
  return PtInRect(&r, screen_pt) != FALSE;
}

void RunModalInput(HWND window, const std::function<ModalStep(const MSG&)>& handle) {
  SetCapture(window);
  MSG msg;
  // The loop also ends when another window takes the capture or when a dispatched message destroys
  // the window.
  while (IsWindow(window) && GetCapture() == window) {
    if (!GetMessage(&msg, 0, 0, 0)) {
      // GetMessage returned false for WM_QUIT, so posting it again lets the enclosing message loop
      // see it and end too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsKeyMessage(msg.message) || IsMouseMessage(msg.message)) {
      if (handle(msg) == ModalStep::Finish) break;
    } else {
      DispatchMessage(&msg);
    }
  }
  if (GetCapture() == window) ReleaseCapture();
}

OwnedWindow::~OwnedWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
}
