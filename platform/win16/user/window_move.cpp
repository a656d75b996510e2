/*
 * Moves a window under user control inside a modal loop run by RunModalInput. Key messages go to
 * OnKey and all other messages to OnMouse. Both handlers update the shared Moving state's offset
 * from the starting rectangle and call Place, which moves the window without resizing it. The move
 * ends when a handler returns Finish.
 */
#include "platform/win16/user/window_move.h"

#include "platform/win16/user.h"
#include "platform/win16/user/modal_input.h"

namespace {
struct Moving {
  HWND hwnd;
  RECT start;
  // The offset is the total from `start` and not from the last step, so Escape can undo it by
  // setting it to zero.
  POINT offset{0, 0};  // from the start
  bool pointer_seen = false;
  POINT pointer;
};

// The width and height come from `start`, so only the position ever changes.
void Place(const Moving& m) {
  MoveWindow(m.hwnd, m.start.left + m.offset.x, m.start.top + m.offset.y, m.start.right - m.start.left,
             m.start.bottom - m.start.top, TRUE);
}

ModalStep OnKey(Moving& m, const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return ModalStep::Continue;
  switch (msg.wParam) {
    // Each arrow press moves kMoveStep pixels: two presses of Left give offset.x = -16.
    case VK_LEFT: m.offset.x -= kMoveStep; break;
    case VK_RIGHT: m.offset.x += kMoveStep; break;
    case VK_UP: m.offset.y -= kMoveStep; break;
    case VK_DOWN: m.offset.y += kMoveStep; break;
    case VK_RETURN: return ModalStep::Finish;
    case VK_ESCAPE:
      // Escape puts the window back at `start` before the loop ends.
      m.offset = {0, 0};
      Place(m);
      return ModalStep::Finish;
    default: return ModalStep::Continue;
  }
  Place(m);
  return ModalStep::Continue;
}

// The pointer cannot be put on the caption as the keyboard move starts, so
// the window follows the pointer's motion from wherever it is first seen.
ModalStep OnMouse(Moving& m, const MSG& msg) {
  switch (msg.message) {
    case WM_MOUSEMOVE:
      // The first WM_MOUSEMOVE only records the pointer; each later one adds the motion: first
      // seen at (100,100), then (105,98), the offset grows by (+5,-2).
      if (m.pointer_seen) {
        m.offset.x += msg.pt.x - m.pointer.x;
        m.offset.y += msg.pt.y - m.pointer.y;
        Place(m);
      }
      m.pointer_seen = true;
      m.pointer = msg.pt;
      return ModalStep::Continue;
    case WM_LBUTTONDOWN:
    // Either button ends the move where the window is now.
    case WM_RBUTTONDOWN: return ModalStep::Finish;
    default: return ModalStep::Continue;
  }
}
}  // namespace

void MoveWindowByUser(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  Moving m{hwnd, {}};
  // `start` is taken once, before the loop, from GetWindowRect.
  GetWindowRect(hwnd, &m.start);
  RunModalInput(hwnd, [&m](const MSG& msg) { return IsKeyMessage(msg.message) ? OnKey(m, msg) : OnMouse(m, msg); });
}
