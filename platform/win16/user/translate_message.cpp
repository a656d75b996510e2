// TranslateMessage: key presses to characters, with the host's keyboard
// layout where the display back end knows it, else the US layout.
#include "platform/win16/user.h"
#include "platform/win16/user/input_router.h"

namespace {
// A key is down when the high bit of its state is set, which makes the value negative.
bool Pressed(int vk) { return GetKeyState(vk) < 0; }

struct Punctuation {
  WORD vk;
  char plain;
  char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
};

// The character a key makes, 0 for none.
int CharacterOf(WORD vk) {
  bool shift = Pressed(VK_SHIFT);
  // Ctrl with a letter gives a control character before the layout is asked: Ctrl+C (vk 67) gives
  // 67 - 65 + 1 = 3.
  if (vk >= 'A' && vk <= 'Z' && Pressed(VK_CONTROL)) return vk - 'A' + 1;
  // A nonzero character from the host layout takes precedence over the US tables below.
  if (int layout = LayoutCharacter(vk)) return layout;
  if (vk >= 'A' && vk <= 'Z') return shift ? vk : vk - 'A' + 'a';
  // Shifted digits index the string by digit: Shift+2 gives ")!@#$%^&*("[2] = '@'.
  if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : vk;
  for (const Punctuation& p : kPunctuation)
    if (p.vk == vk) return shift ? p.shifted : p.plain;
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    default: return 0;
  }
}
}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  // Only key-down messages make characters; key-ups and all other messages return FALSE and post
  // nothing.
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  int ch = CharacterOf(msg->wParam);
  if (ch == 0) return FALSE;
  UINT message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  // The key message's lParam is passed on unchanged, so repeat count and flags reach WM_CHAR or
  // WM_SYSCHAR.
  PostMessage(msg->hwnd, message, static_cast<WPARAM>(ch), msg->lParam);
  return TRUE;
}
