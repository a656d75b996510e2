// The one message queue: posted messages first, then input, then WM_PAINT,
// as the 16-bit system orders them.
#include <deque>

#include "platform/win16/display/display_backend.h"
#include "platform/win16/user.h"
#include "platform/win16/user/input_router.h"
#include "platform/win16/user/invalidation.h"
#include "platform/win16/user/message_queue.h"
#include "platform/win16/user/window_store.h"

namespace {
// Only PostMessage's messages and routed input are stored here; WM_QUIT and WM_PAINT are made when
// asked for.
struct Queue {
  std::deque<MSG> posted;
  std::deque<MSG> input;
  bool quit = false;
  int quit_code = 0;
  DWORD last_time = 0;  // of the message taken last
};

Queue& TheQueue() {
  static Queue q;
  return q;
}

struct Filter {
  HWND hwnd;
  UINT first;
  UINT last;
  bool Matches(const MSG& m) const {
    // A zero range admits every message; hwnd 0 admits any window, otherwise the window or one of
    // its descendants.
    bool in_range = (first == 0 && last == 0) || (m.message >= first && m.message <= last);
    return in_range && (hwnd == 0 || IsDescendantOf(m.hwnd, hwnd));
  }
};

DWORD Now() { return HasActiveDisplay() ? ActiveDisplay().Now() : 0; }

// Takes the first matching message in queue order; a peek leaves it in place.
bool TakeFrom(std::deque<MSG>& queue, const Filter& filter, MSG* msg, bool remove) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!filter.Matches(*it)) continue;
    *msg = *it;
    if (remove) queue.erase(it);
    return true;
  }
  return false;
}

// Routes raw input until it makes a message, one event at a time, so that the
// key state seen while a message is handled is the state of that moment.
void DrainInput(bool wait) {
  if (!wait && !HasActiveDisplay()) return;
  std::deque<MSG>& input = TheQueue().input;
  // A non-blocking drain does nothing while input is still pending, so routing stays in step with
  // the key state of the message being handled.
  if (!input.empty() && !wait) return;
  size_t before = input.size();
  InputEvent event;
  DisplayBackend& display = ActiveDisplay();
  // Stops at the first event that appends a message. Only the first NextInput may block, and later
  // ones take just what is already waiting.
  while (input.size() == before && display.NextInput(&event, wait)) {
    RouteInput(event, input);
    wait = false;
  }
}

bool TakePaint(const Filter& filter, MSG* msg) {
  // Paint is made only when the filter admits WM_PAINT for the filter's own window.
  if (!filter.Matches(MSG{.hwnd = filter.hwnd, .message = WM_PAINT, .pt = {}})) return false;
  while (HWND hwnd = FindWindowToPaint(filter.hwnd)) {
    // A window whose client needed no painting after WM_NCPAINT is passed over, and the search
    // goes on.
    if (!PaintFrameIfDirty(hwnd)) continue;
    *msg = MSG{.hwnd = hwnd, .message = WM_PAINT, .time = Now(), .pt = CursorPosition()};
    return true;
  }
  return false;
}

bool TakeQuit(MSG* msg, bool remove) {
  Queue& q = TheQueue();
  if (!q.quit) return false;
  *msg = MSG{.message = WM_QUIT, .wParam = static_cast<WPARAM>(q.quit_code), .time = Now(), .pt = CursorPosition()};
  // A peek leaves the quit flag set, so the next GetMessage still returns FALSE.
  if (remove) q.quit = false;
  return true;
}

void ShowScreen() {
  if (HasActiveDisplay()) ActiveDisplay().Present(ScreenSurface());
}

// Tries each source in a fixed order: posted, quit, input, paint. When all are empty, it presents
// the screen and then either fails or blocks for input and tries again.
bool Retrieve(MSG* msg, const Filter& filter, bool remove, bool wait) {
  Queue& q = TheQueue();
  for (;;) {
    if (TakeFrom(q.posted, filter, msg, remove)) return true;
    if (TakeQuit(msg, remove)) return true;
    DrainInput(false);
    if (TakeFrom(q.input, filter, msg, remove)) return true;
    if (TakePaint(filter, msg)) return true;
    ShowScreen();
    if (!wait) return false;
    DrainInput(true);
  }
}
}  // namespace

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
  // Blocks until some message comes; the answer is FALSE only for WM_QUIT.
  Retrieve(msg, Filter{hwnd, first, last}, true, true);
  TheQueue().last_time = msg->time;
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  if (!Retrieve(msg, Filter{hwnd, first, last}, (remove & PM_REMOVE) != 0, false)) return FALSE;
  // Only removed messages set the time GetMessageTime reports.
  if (remove & PM_REMOVE) TheQueue().last_time = msg->time;
  return TRUE;
}

LONG GetMessageTime() { return static_cast<LONG>(TheQueue().last_time); }

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  // hwnd 0 is accepted and queued, but DispatchMessage then does nothing with it.
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  TheQueue().posted.push_back(
      MSG{.hwnd = hwnd, .message = message, .wParam = wp, .lParam = lp, .time = Now(), .pt = CursorPosition()});
  return TRUE;
}

void PostQuitMessage(int exit_code) {
  TheQueue().quit = true;
  TheQueue().quit_code = exit_code;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  Window* w = LookupWindow(hwnd);
  // A missing window, or one without a procedure, answers 0.
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, message, wp, lp);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  return proc ? proc(hwnd, message, wp, lp) : 0;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg->hwnd) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void ResetMessageQueue() { TheQueue() = Queue{}; }
