#include "platform/win16/user/input_router.h"

#include <array>
#include <cstdlib>

#include "platform/win16/user.h"
#include "platform/win16/user/activation.h"
#include "platform/win16/user/hit_test.h"
#include "platform/win16/user/window_store.h"

namespace {
constexpr uint32_t kDoubleClickTimeMs = 500;

struct LastPress {
  HWND hwnd = 0;
  int button = 0;
  int hit = HTNOWHERE;
  uint32_t time = 0;
  POINT pt;
};

struct CaptionDrag {
  HWND hwnd = 0;
  POINT grip;  // cursor position relative to the window's top-left corner
};

struct InputState {
  POINT cursor;
  std::array<bool, 256> keys{};
  // The character the host's layout gave each key at its last press. Input
  // is routed one message at a time, so this is still the press's character
  // when TranslateMessage handles its message.
  std::array<uint8_t, 256> layout_chars{};
  LastPress last_press;
  CaptionDrag drag;
};

InputState& State() {
  static InputState state;
  return state;
}

bool KeyDown(int vk) { return State().keys[vk & 0xFF]; }

LPARAM PackPoint(POINT pt) { return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)); }

WPARAM MouseKeyFlags() {
  WPARAM flags = 0;
  if (KeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (KeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (KeyDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (KeyDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

UINT ClientMessage(InputEvent::Kind kind, int button) {
  if (kind == InputEvent::Kind::MouseMove) return WM_MOUSEMOVE;
  bool down = kind == InputEvent::Kind::MouseDown;
  if (button == 1) return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
}

// Client-area messages are NC messages plus this offset.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

// Second press of a button on the same window and area, soon and near enough.
bool IsDoubleClick(const InputEvent& e, HWND hwnd, int hit) {
  const LastPress& last = State().last_press;
  return last.hwnd == hwnd && last.button == e.button && last.hit == hit &&
         e.time - last.time <= kDoubleClickTimeMs &&
         std::abs(e.pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(e.pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// WM_*DOWN or the matching double-click; client double-clicks need CS_DBLCLKS.
UINT PressMessage(const InputEvent& e, HWND hwnd, int hit, UINT down) {
  bool twice = IsDoubleClick(e, hwnd, hit);
  State().last_press = twice ? LastPress{} : LastPress{hwnd, e.button, hit, e.time, e.pt};
  if (!twice) return down;
  Window* w = LookupWindow(hwnd);
  if (hit == HTCLIENT && !(w->window_class->style & CS_DBLCLKS)) return down;
  return down + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
}

MSG MouseMessage(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, const InputEvent& e) {
  return MSG{.hwnd = hwnd, .message = message, .wParam = wp, .lParam = lp, .time = e.time, .pt = e.pt};
}

// A press outside any capture activates the top-level window under it; a
// disabled one refuses with a beep.
bool ActivateForPress(HWND top) {
  Window* w = LookupWindow(top);
  if (!w || (w->style & WS_DISABLED)) {
    MessageBeep(0);
    return false;
  }
  if (GetActiveWindow() != top) ActivateTopLevel(top, WA_CLICKACTIVE);
  return IsWindow(top);
}

void RouteMouse(const InputEvent& e, std::deque<MSG>& out) {
  InputState& s = State();
  s.cursor = e.pt;
  bool press = e.kind == InputEvent::Kind::MouseDown;
  if (e.kind != InputEvent::Kind::MouseMove) s.keys[e.button == 1 ? VK_LBUTTON : VK_RBUTTON] = press;
  if (s.drag.hwnd) {
    if (Window* w = LookupWindow(s.drag.hwnd); w && e.kind == InputEvent::Kind::MouseMove) {
      RECT r = WindowRectOnScreen(*w);
      MoveWindow(s.drag.hwnd, e.pt.x - s.drag.grip.x, e.pt.y - s.drag.grip.y, r.right - r.left,
                 r.bottom - r.top, TRUE);
    }
    if (e.kind == InputEvent::Kind::MouseUp) s.drag = CaptionDrag{};
    return;
  }
  UINT message = ClientMessage(e.kind, e.button);
  if (HWND capture = GetCapture()) {
    POINT local = e.pt;
    ScreenToClient(capture, &local);
    if (press) message = PressMessage(e, capture, HTCLIENT, message);
    out.push_back(MouseMessage(capture, message, MouseKeyFlags(), PackPoint(local), e));
    return;
  }
  HWND top = TopLevelWindowAt(e.pt);
  if (!top) return;  // the desktop takes no input
  if (press && !ActivateForPress(top)) return;
  if (!IsWindowEnabled(top)) return;
  HWND target = DeepestWindowAt(top, e.pt);
  int hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, PackPoint(e.pt)));
  if (hit == HTNOWHERE || hit == HTERROR || hit == HTTRANSPARENT) return;
  if (hit != HTCLIENT) {
    message -= kNonClientOffset;
    if (press) message = PressMessage(e, target, hit, message);
    out.push_back(MouseMessage(target, message, static_cast<WPARAM>(hit), PackPoint(e.pt), e));
    return;
  }
  POINT local = e.pt;
  ScreenToClient(target, &local);
  if (press) message = PressMessage(e, target, hit, message);
  out.push_back(MouseMessage(target, message, MouseKeyFlags(), PackPoint(local), e));
}

// Bits of a key message's long parameter: repeat count 1, the context bit
// while Alt is down, the previous state and the transition.
LPARAM KeyFlags(bool alt, bool was_down, bool release) {
  uint32_t flags = 1;
  if (alt) flags |= 1u << 29;
  if (was_down) flags |= 1u << 30;
  if (release) flags |= 1u << 31;
  return static_cast<LPARAM>(flags);
}

void RouteKey(const InputEvent& e, std::deque<MSG>& out) {
  InputState& s = State();
  bool release = e.kind == InputEvent::Kind::KeyUp;
  bool was_down = s.keys[e.vk & 0xFF];
  s.keys[e.vk & 0xFF] = !release;
  if (!release) s.layout_chars[e.vk & 0xFF] = e.ch;
  bool alt = KeyDown(VK_MENU) || (release && e.vk == VK_MENU);
  HWND target = GetFocus();
  // Alt keys, and keys while nothing has the focus, go to the active window as system keys.
  bool system = (alt && !KeyDown(VK_CONTROL)) || !target;
  if (!target) target = GetActiveWindow();
  if (!target || !IsWindowEnabled(target)) return;
  UINT message = system ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (release ? WM_KEYUP : WM_KEYDOWN);
  out.push_back(MSG{.hwnd = target, .message = message, .wParam = e.vk,
                    .lParam = KeyFlags(alt, was_down, release), .time = e.time, .pt = s.cursor});
}

void RouteCloseRequest(const InputEvent& e, std::deque<MSG>& out) {
  HWND target = GetActiveWindow();
  if (!target) target = TopLevelWindows().empty() ? 0 : TopLevelWindows().front();
  if (target) out.push_back(MSG{.hwnd = target, .message = WM_CLOSE, .time = e.time, .pt = State().cursor});
}
}  // namespace

void RouteInput(const InputEvent& event, std::deque<MSG>& out) {
  switch (event.kind) {
    case InputEvent::Kind::MouseMove:
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp: RouteMouse(event, out); break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: RouteKey(event, out); break;
    case InputEvent::Kind::CloseRequest: RouteCloseRequest(event, out); break;
  }
}

void StartCaptionDrag(HWND hwnd, POINT screen_pt) {
  Window* w = LookupWindow(hwnd);
  if (!w || !KeyDown(VK_LBUTTON)) return;
  RECT r = WindowRectOnScreen(*w);
  State().drag = CaptionDrag{hwnd, {screen_pt.x - r.left, screen_pt.y - r.top}};
}

POINT CursorPosition() { return State().cursor; }

void ResetInputState() { State() = InputState{}; }

uint8_t LayoutCharacter(WORD vk) { return State().layout_chars[vk & 0xFF]; }

UINT GetDoubleClickTime() { return kDoubleClickTimeMs; }

int16_t GetKeyState(int vk) { return KeyDown(vk) ? static_cast<int16_t>(0x8000) : 0; }
