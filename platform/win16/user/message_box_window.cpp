/*
 * Shows MessageBox as a modal window with its own message loop. ShowMessageBoxWindow fills a
 * BoxState and disables the blocked windows through ModalScope. CreateBox then sizes the box with
 * Arrange, centres it and adds one button child per command id. BoxProc finds the state by window
 * handle and turns keys, characters, button WM_COMMANDs and WM_CLOSE into a result through Finish,
 * which ends the loop. Until then the loop dispatches messages for every window.
 */
#include "platform/win16/user/message_box_window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel/message_box_buttons.h"
#include "platform/win16/user.h"
#include "platform/win16/user/creation_state.h"
#include "platform/win16/user/message_box_button.h"
#include "platform/win16/user/message_box_icons.h"
#include "platform/win16/user/message_box_text.h"
#include "platform/win16/user/modal_input.h"
#include "platform/win16/user/nonclient.h"
#include "platform/win16/user/window_store.h"

namespace {
constexpr const char* kBoxClass = "VorpaMessageBox";
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr int kMargin = 16, kButtonGap = 16, kBottomMargin = 12;
constexpr int kReadableTextWidth = 400;  // wider lines are hard to read; the box wraps
constexpr int kMinButtonWidth = 72, kButtonPadding = 10;

struct BoxState {
  UINT style = 0;
  std::string text;
  std::vector<int> buttons;  // command ids, left to right
  std::vector<HWND> button_windows;
  // This is also the button that Enter and Space answer; SetDefaultButton moves it with
  // wrap-around.
  int focused = 0;  // index of the default button
  RECT text_rect;
  POINT icon_at;
  int result = 0;
  bool done = false;
};

// Box windows' states, keyed by handle; BoxProc reaches them through StateForMessage and falls
// back to DefWindowProc when none is found.
std::map<HWND, BoxState*>& Boxes() {
  static std::map<HWND, BoxState*> boxes;
  return boxes;
}

// A '&' marks a label's mnemonic letter. OK and Cancel have none, so they answer only to Enter,
// Space, a click or, for Cancel, Escape.
const char* LabelOf(int id) {
  switch (id) {
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return "OK";
  }
}

char MnemonicOf(int id) {
  const char* label = LabelOf(id);
  const char* amp = std::strchr(label, '&');
  // The letter after '&', upper-cased: "&Retry" gives 'R', and a label without '&' gives 0.
  return amp ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1]))) : 0;
}

void Finish(BoxState& s, int id) {
  s.result = id;
  s.done = true;
}

void SetDefaultButton(BoxState& s, int index) {
  int count = static_cast<int>(s.buttons.size());
  // The index wraps both ways: with three buttons, -1 becomes 2 and 3 becomes 0. The old default
  // is cleared before the new one is set, so only one button shows as default.
  index = (index % count + count) % count;
  SendMessage(s.button_windows[s.focused], kSetDefaultButton, FALSE, 0);
  s.focused = index;
  SendMessage(s.button_windows[s.focused], kSetDefaultButton, TRUE, 0);
}

// Escape and closing the window: Cancel where there is one, OK when it is
// the only button, else nothing.
void Dismiss(BoxState& s) {
  bool has_cancel = std::count(s.buttons.begin(), s.buttons.end(), IDCANCEL) > 0;
  if (has_cancel)
    Finish(s, IDCANCEL);
  else if (s.buttons == std::vector<int>{IDOK})
    Finish(s, IDOK);
  else
    MessageBeep(0);
}

void OnKey(BoxState& s, WPARAM vk) {
  switch (vk) {
    // Shift+Tab moves left, since GetKeyState is negative while the key is down.
    case VK_TAB: SetDefaultButton(s, s.focused + (GetKeyState(VK_SHIFT) < 0 ? -1 : 1)); break;
    case VK_LEFT:
    case VK_UP: SetDefaultButton(s, s.focused - 1); break;
    case VK_RIGHT:
    case VK_DOWN: SetDefaultButton(s, s.focused + 1); break;
    case VK_RETURN: Finish(s, s.buttons[s.focused]); break;
    case VK_ESCAPE: Dismiss(s); break;
    default: break;
  }
}

void OnChar(BoxState& s, WPARAM ch) {
  // Space answers the default button. Other characters are upper-cased and matched against
  // mnemonics, and a character with no match is ignored.
  if (ch == ' ') return Finish(s, s.buttons[s.focused]);
  char key = static_cast<char>(std::toupper(static_cast<int>(ch)));
  for (int id : s.buttons)
    if (MnemonicOf(id) == key) return Finish(s, id);
}

void Paint(HWND hwnd, const BoxState& s) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  DrawMessageBoxIcon(hdc, s.icon_at.x, s.icon_at.y, s.style);
  RECT r = s.text_rect;
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  // The text already holds Arrange's line breaks, and DT_NOPREFIX shows a '&' in the message as it
  // is.
  DrawText(hdc, s.text.c_str(), -1, &r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  EndPaint(hwnd, &ps);
}

LRESULT BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  BoxState* state = StateForMessage(Boxes(), hwnd, msg, lp);
  if (!state) return DefWindowProc(hwnd, msg, wp, lp);
  BoxState& s = *state;
  switch (msg) {
    case WM_PAINT: Paint(hwnd, s); return 0;
    case WM_KEYDOWN: OnKey(s, wp); return 0;
    case WM_CHAR: OnChar(s, wp); return 0;
    case WM_SYSCHAR:
      if (wp == ' ') return DefWindowProc(hwnd, msg, wp, lp);  // Alt+Space: the system menu
      OnChar(s, wp);
      return 0;
    // Each button's control id is its command id, so the id in WM_COMMAND is the answer itself.
    case WM_COMMAND: Finish(s, LOWORD(wp)); return 0;
    case WM_CLOSE: Dismiss(s); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

const char* BoxClass() {
  if (!FindWindowClass(kBoxClass)) {
    WNDCLASS wc;
    wc.lpfnWndProc = BoxProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kBoxClass;
    RegisterClass(&wc);
  }
  return kBoxClass;
}

// The client size, with the text, icon and buttons placed in it.
struct Layout {
  int width = 0, height = 0;
  int button_width = 0, button_height = 0, buttons_top = 0;
};

// `room` is the widest client area the screen leaves for the box.
Layout Arrange(BoxState& s, const char* caption, int room) {
  Layout l;
  bool has_icon = (s.style & MB_ICONMASK) != 0;
  int text_left = kMargin + (has_icon ? kMessageBoxIconSize + kMargin : 0);
  HDC dc = GetDC(0);
  // The text wraps within the screen's room minus the left margin, the icon column and the right
  // margin. s.text is replaced by the text with FitMessageText's breaks, which Paint then draws.
  MessageText fitted = FitMessageText(dc, s.text, kReadableTextWidth, room - text_left - kMargin);
  s.text = fitted.text;
  RECT text{0, 0, fitted.wrap_width, 0};
  DrawText(dc, s.text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  int caption_width = LOWORD(GetTextExtent(dc, caption, static_cast<int>(std::strlen(caption))));
  int line_height = HIWORD(GetTextExtent(dc, "M", 1));
  for (int id : s.buttons) {
    RECT label{};
    DrawText(dc, LabelOf(id), -1, &label, DT_CALCRECT | DT_SINGLELINE);
    // All buttons share one width: the widest label plus padding on both sides, but never less
    // than 72.
    l.button_width = std::max({l.button_width, kMinButtonWidth, label.right + 2 * kButtonPadding});
  }
  ReleaseDC(0, dc);
  l.button_height = line_height + kButtonPadding;

  int text_width = text.right - text.left, text_height = text.bottom - text.top;
  int content_height = std::max(text_height, has_icon ? kMessageBoxIconSize : 0);
  s.icon_at = {kMargin, kMargin};
  // A short text is centred against the taller icon; e.g. a 13-pixel line beside the 32-pixel icon
  // starts at 16 + (32 - 13) / 2 = 25.
  int text_top = kMargin + (content_height - text_height) / 2;
  s.text_rect = {text_left, text_top, text_left + text_width, text_top + text_height};

  int count = static_cast<int>(s.buttons.size());
  int buttons_width = count * l.button_width + (count - 1) * kButtonGap;
  // The box is as wide as its widest part: the text column, the button row, or the caption text
  // plus margins and one caption height.
  l.width = std::max({text_left + text_width + kMargin, buttons_width + 2 * kMargin,
                      caption_width + 2 * kMargin + GetSystemMetrics(SM_CYCAPTION)});
  l.buttons_top = kMargin + content_height + kMargin;
  l.height = l.buttons_top + l.button_height + kBottomMargin;
  return l;
}

// Disables the windows the box keeps from input and gives them back, in
// either order of leaving (answer, exception).
class ModalScope {
 public:
  ModalScope(HWND owner, UINT style) {
    HWND top = TopLevelOf(owner);
    // Every visible, enabled top-level window is disabled for system-modal boxes, and for
    // task-modal ones with no owner top-level window; otherwise only the owner's top-level window
    // is. Windows already hidden or disabled are left out, so the destructor doesn't enable them.
    bool everyone = (style & (MB_SYSTEMMODAL | MB_TASKMODAL)) && (!top || (style & MB_SYSTEMMODAL));
    std::vector<HWND> candidates = everyone ? TopLevelWindows() : std::vector<HWND>{top};
    for (HWND h : candidates)
      if (h && IsWindowVisible(h) && IsWindowEnabled(h)) disabled_.push_back(h);
    for (HWND h : disabled_) EnableWindow(h, FALSE);
  }
  ~ModalScope() {
    for (HWND h : disabled_) EnableWindow(h, TRUE);
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  std::vector<HWND> disabled_;
};

HWND CreateBox(BoxState& s, HWND owner, const char* caption) {
  Window frame;
  frame.style = kBoxStyle;
  RECT insets = FrameInsets(frame);
  // A bare Window with the box style gives the frame insets before the box exists, so the room for
  // the client area and the outer size can be worked out first.
  int room = GetSystemMetrics(SM_CXSCREEN) - insets.left - insets.right;
  Layout l = Arrange(s, caption, room);
  l.width = std::min(l.width, room);
  int width = l.width + insets.left + insets.right;
  int height = l.height + insets.top + insets.bottom;
  int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  HWND box = CreateWindow(BoxClass(), caption, kBoxStyle, x, y, width, height, owner, 0, 0, &s);
  if (!box) return 0;
  int count = static_cast<int>(s.buttons.size());
  // Centres the button row; e.g. a 300-wide client with two 72-wide buttons and a 16 gap starts at
  // (300 - 160) / 2 = 70.
  int left = (l.width - (count * l.button_width + (count - 1) * kButtonGap)) / 2;
  for (int i = 0; i < count; ++i) {
    int bx = left + i * (l.button_width + kButtonGap);
    s.button_windows.push_back(CreateWindow(MessageBoxButtonClass(), LabelOf(s.buttons[i]),
                                            WS_CHILD | WS_VISIBLE, bx, l.buttons_top, l.button_width,
                                            l.button_height, box, static_cast<HMENU>(s.buttons[i]), 0,
                                            nullptr));
  }
  SetDefaultButton(s, s.focused);
  return box;
}
}  // namespace

int ShowMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT style) {
  BoxState s;
  s.style = style;
  s.text = text ? text : "";
  s.buttons = MessageBoxButtons(style);
  // The MB_DEFBUTTON bits shifted down give the default index, e.g. MB_DEFBUTTON2 gives 1. An
  // index past the last button falls back to the first.
  int default_index = static_cast<int>((style & MB_DEFMASK) >> 8);
  s.focused = default_index < static_cast<int>(s.buttons.size()) ? default_index : 0;
  // Declared before the modal scope so that the owner is enabled again before
  // the box goes, and takes the activation back.
  OwnedWindow box;
  ModalScope modal(owner, style);
  // An owner handle that no longer names a window is dropped, and a missing caption shows "Error".
  box.reset(CreateBox(s, IsWindow(owner) ? owner : 0, caption ? caption : "Error"));
  if (!box.get()) return 0;
  ShowWindow(box.get(), SW_SHOW);
  SetFocus(box.get());
  MSG msg;
  // The loop also stops when the box window is destroyed without an answer; the result is then
  // still 0.
  while (!s.done && IsWindow(box.get())) {
    if (!GetMessage(&msg, 0, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the program's own loop must see it too
      return 0;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return s.result;
}
