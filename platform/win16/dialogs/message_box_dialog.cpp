#include "platform/win16/dialogs/message_box_dialog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win16/dialogs/dialog_internals.h"
#include "platform/win16/dialogs/message_box_text.h"
#include "platform/win16/gdi.h"
#include "platform/win16/kernel/message_box_buttons.h"
#include "platform/win16/user/nonclient.h"
#include "platform/win16/user/scoped_gdi.h"
#include "platform/win16/user/window_store.h"

namespace {
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr int kMargin = 16, kButtonGap = 16, kBottomMargin = 12;
constexpr int kReadableTextWidth = 400;  // wider lines are hard to read; the box wraps
constexpr int kMinButtonWidth = 72, kButtonPadding = 10;
constexpr uint16_t kIconId = 20, kTextId = 0xFFFF;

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

// "#32513" and so on: the name of the system icon a style asks for; empty for none.
std::string IconNameOf(UINT style) {
  const char* icon = nullptr;
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP: icon = IDI_HAND; break;
    case MB_ICONQUESTION: icon = IDI_QUESTION; break;
    case MB_ICONEXCLAMATION: icon = IDI_EXCLAMATION; break;
    case MB_ICONINFORMATION: icon = IDI_ASTERISK; break;
    default: return "";
  }
  return "#" + std::to_string(reinterpret_cast<uintptr_t>(icon));
}

// Where everything goes, to the pixel: the items' places depend on the text
// measured in the System font, which the template's dialog units (two pixels
// each in that font) would round, so the box's procedure puts them there.
struct BoxLayout {
  std::string text;  // wrapped as the box shows it
  int width = 0, height = 0;
  RECT icon, text_rect;  // client coordinates
  std::vector<RECT> buttons;
  RECT window;  // on the screen
};

// `room` is the widest client area the screen leaves for the box.
BoxLayout Arrange(const char* text, const char* caption, UINT style, const std::vector<int>& buttons, int room) {
  BoxLayout l;
  bool has_icon = (style & MB_ICONMASK) != 0;
  int icon_size = GetSystemMetrics(SM_CXICON);
  int text_left = kMargin + (has_icon ? icon_size + kMargin : 0);
  WindowDC dc(0);
  MessageText fitted = FitMessageText(dc.get(), text, kReadableTextWidth, room - text_left - kMargin);
  l.text = fitted.text;
  RECT measured{0, 0, fitted.wrap_width, 0};
  DrawText(dc.get(), l.text.c_str(), -1, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  int caption_width = LOWORD(GetTextExtent(dc.get(), caption, static_cast<int>(std::strlen(caption))));
  int button_height = HIWORD(GetTextExtent(dc.get(), "M", 1)) + kButtonPadding;
  int button_width = kMinButtonWidth;
  for (int id : buttons) {
    RECT label{};
    DrawText(dc.get(), LabelOf(id), -1, &label, DT_CALCRECT | DT_SINGLELINE);
    button_width = std::max(button_width, label.right + 2 * kButtonPadding);
  }

  int text_width = measured.right, text_height = measured.bottom;
  int content_height = std::max(text_height, has_icon ? icon_size : 0);
  l.icon = {kMargin, kMargin, kMargin + icon_size, kMargin + icon_size};
  int text_top = kMargin + (content_height - text_height) / 2;
  l.text_rect = {text_left, text_top, text_left + text_width, text_top + text_height};

  int count = static_cast<int>(buttons.size());
  int buttons_width = count * button_width + (count - 1) * kButtonGap;
  int width = std::max({text_left + text_width + kMargin, buttons_width + 2 * kMargin,
                        caption_width + 2 * kMargin + GetSystemMetrics(SM_CYCAPTION)});
  width = std::min(width, room);
  int buttons_top = kMargin + content_height + kMargin;
  int height = buttons_top + button_height + kBottomMargin;
  int left = (width - buttons_width) / 2;
  for (int i = 0; i < count; ++i) {
    int x = left + i * (button_width + kButtonGap);
    l.buttons.push_back({x, buttons_top, x + button_width, buttons_top + button_height});
  }
  l.width = width;
  l.height = height;
  return l;
}

// The client area centred on the screen, framed as the box's style frames it.
RECT CentredWindow(const BoxLayout& l, const RECT& insets) {
  int w = l.width + insets.left + insets.right, h = l.height + insets.top + insets.bottom;
  int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  return {x, y, x + w, y + h};
}

DialogTemplate BoxTemplate(const BoxLayout& l, const std::string& icon_name, const char* caption,
                           const std::vector<int>& buttons, int default_id) {
  DialogTemplate t;
  t.style = kBoxStyle;
  t.caption = caption;
  t.font_name = nullptr;  // the System font, as Windows draws message boxes
  if (!icon_name.empty()) t.items.push_back({kIconId, "STATIC", icon_name.c_str(), 0, 0, 0, 0, WS_CHILD | WS_VISIBLE | SS_ICON});
  t.items.push_back({kTextId, "STATIC", l.text.c_str(), 0, 0, 0, 0, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX});
  for (int id : buttons) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (id == default_id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (id == buttons.front()) style |= WS_GROUP;  // the arrow keys go round the buttons
    t.items.push_back({static_cast<uint16_t>(id), "BUTTON", LabelOf(id), 0, 0, 0, 0, style});
  }
  return t;
}

void Place(HWND hdlg, int id, const RECT& r) {
  if (HWND item = GetDlgItem(hdlg, id)) MoveWindow(item, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

void LayOut(HWND hdlg, const BoxLayout& l) {
  const RECT& w = l.window;
  MoveWindow(hdlg, w.left, w.top, w.right - w.left, w.bottom - w.top, FALSE);
  Place(hdlg, kIconId, l.icon);
  Place(hdlg, kTextId, l.text_rect);
  int index = 0;
  for (HWND child = GetWindow(hdlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsPushButtonCode(DialogCodeOf(child, nullptr))) Place(hdlg, GetDlgCtrlID(child), l.buttons[index++]);
}

BOOL MessageBoxProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_INITDIALOG:
      LayOut(hdlg, *reinterpret_cast<const BoxLayout*>(lp));
      SetDialogFocus(hdlg, GetDlgItem(hdlg, DialogDefaultId(hdlg)));
      return FALSE;
    case WM_COMMAND: {
      int id = LOWORD(wp);
      // Escape and closing the box: Cancel where there is one, OK when it is
      // the only button, else nothing.
      if (id == IDCANCEL && !GetDlgItem(hdlg, IDCANCEL)) id = GetDlgItem(hdlg, IDOK) ? IDOK : 0;
      if (id) EndDialog(hdlg, id);
      else MessageBeep(0);
      return TRUE;
    }
    default: return FALSE;
  }
}

// The owner's window, or every window when the box is system-modal or
// task-modal without an owner.
std::vector<HWND> KeptFromInput(HWND owner, UINT style) {
  HWND top = TopLevelOf(owner);
  bool everyone = (style & (MB_SYSTEMMODAL | MB_TASKMODAL)) && (!top || (style & MB_SYSTEMMODAL));
  std::vector<HWND> kept;
  for (HWND h : everyone ? TopLevelWindows() : std::vector<HWND>{top})
    if (h && IsWindowVisible(h)) kept.push_back(h);
  return kept;
}
}  // namespace

int ShowMessageBoxDialog(HWND owner, const char* text, const char* caption, UINT style) {
  if (!IsWindow(owner)) owner = 0;
  caption = caption ? caption : "Error";
  std::vector<int> buttons = MessageBoxButtons(style);
  Window frame;
  frame.style = kBoxStyle;
  RECT insets = FrameInsets(frame);
  BoxLayout layout = Arrange(text ? text : "", caption, style, buttons,
                             GetSystemMetrics(SM_CXSCREEN) - insets.left - insets.right);
  layout.window = CentredWindow(layout, insets);
  std::string icon_name = IconNameOf(style);
  DialogTemplate t = BoxTemplate(layout, icon_name, caption, buttons, DefaultMessageBoxAnswer(style));
  std::vector<HWND> kept = KeptFromInput(owner, style);
  HWND box = MakeDialog(0, t, owner, MessageBoxProc, reinterpret_cast<LPARAM>(&layout));
  return box ? RunModalDialog(box, kept) : 0;
}

void InstallMessageBoxDialog() {
  static DialogMessageBoxPresenter presenter;
  SetMessageBoxPresenter(&presenter);
}
