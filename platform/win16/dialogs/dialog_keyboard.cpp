// IsDialogMessage: the keyboard interface of dialogs. Every message for the
// dialog or its controls is taken: the dialog keys are acted on here, the rest
// are translated and dispatched as the message loop would.
#include <cctype>
#include <string>
#include <vector>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/controls/control_support.h"
#include "platform/win16/dialogs/dialog_internals.h"

namespace {

// The letter after a single '&' in the text, upper-cased; 0 when there is none.
char MnemonicOf(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

// Only labels and buttons carry mnemonics; SS_NOPREFIX labels show '&' as is.
bool HasMnemonic(HWND control, char letter) {
  if (!CanTakeFocus(control)) return false;
  UINT code = DialogCodeOf(control, nullptr);
  if (!(code & (DLGC_STATIC | DLGC_BUTTON))) return false;
  DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  if ((code & DLGC_STATIC) && (style & SS_NOPREFIX)) return false;
  return MnemonicOf(WindowTextOf(control)) == letter;
}

// A label (static text or group box) hands its mnemonic on to the next
// control that can take the focus.
HWND ControlAfterLabel(HWND label) {
  for (HWND next = GetWindow(label, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
    if (CanTakeFocus(next) && !(DialogCodeOf(next, nullptr) & DLGC_STATIC)) return next;
  return 0;
}

void ActivateControl(HWND hdlg, HWND control) {
  UINT code = DialogCodeOf(control, nullptr);
  if (code & DLGC_STATIC) {
    if (HWND target = ControlAfterLabel(control)) SetDialogFocus(hdlg, target);
  } else if (IsPushButtonCode(code)) {
    SendMessage(control, BM_CLICK, 0, 0);
  } else {
    SetDialogFocus(hdlg, control);
    SendMessage(control, BM_CLICK, 0, 0);
  }
}

// Searches the controls cyclically, starting after the focus.
bool ActivateMnemonic(HWND hdlg, HWND focus, char ch) {
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (letter == ' ' || letter == 0) return false;
  std::vector<HWND> controls;
  for (HWND child = GetWindow(hdlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    controls.push_back(child);
  size_t n = controls.size(), start = n - 1;
  for (size_t i = 0; i < n; ++i)
    if (controls[i] == focus) start = i;
  for (size_t step = 1; step <= n; ++step) {
    HWND control = controls[(start + step) % n];
    if (HasMnemonic(control, letter)) {
      ActivateControl(hdlg, control);
      return true;
    }
  }
  return false;
}

void SendCommand(HWND hdlg, int id) {
  HWND control = GetDlgItem(hdlg, id);
  if (control && !IsWindowEnabled(control)) {
    MessageBeep(0);
    return;
  }
  SendMessage(hdlg, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control, BN_CLICKED));
}

void MoveInGroup(HWND hdlg, HWND focus, bool previous) {
  HWND next = focus;
  // Labels and group boxes take no focus; walk past them.
  for (int guard = 0; guard < 1000; ++guard) {
    next = GetNextDlgGroupItem(hdlg, next, previous);
    if (!next || next == focus) return;
    if (!(DialogCodeOf(next, nullptr) & DLGC_STATIC)) break;
  }
  SetDialogFocus(hdlg, next);
}

// True when the key was a dialog key and has been acted on.
bool HandleKeyDown(HWND hdlg, MSG* msg, UINT code) {
  if (code & DLGC_WANTMESSAGE) return false;
  HWND focus = GetFocus();
  switch (msg->wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      SetDialogFocus(hdlg, NextTabStop(hdlg, IsChild(hdlg, focus) ? focus : 0, GetKeyState(VK_SHIFT) < 0));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if ((code & DLGC_WANTARROWS) || !IsChild(hdlg, focus)) return false;
      MoveInGroup(hdlg, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
      return true;
    case VK_RETURN: {
      int id = IsPushButtonCode(code) ? GetDlgCtrlID(focus) : DialogDefaultId(hdlg);
      SendCommand(hdlg, id ? id : IDOK);
      return true;
    }
    case VK_ESCAPE:
      SendCommand(hdlg, IDCANCEL);
      return true;
    default: return false;
  }
}

}  // namespace

BOOL IsDialogMessage(HWND hdlg, MSG* msg) {
  if (!hdlg || !msg->hwnd || !(msg->hwnd == hdlg || IsChild(hdlg, msg->hwnd))) return FALSE;
  HWND focus = GetFocus();
  bool handled = false;
  if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR || msg->message == WM_SYSCHAR) {
    UINT code = DialogCodeOf(msg->hwnd, msg);
    if (msg->message == WM_KEYDOWN) handled = HandleKeyDown(hdlg, msg, code);
    else if (msg->message == WM_SYSCHAR) handled = ActivateMnemonic(hdlg, focus, static_cast<char>(msg->wParam));
    else if (!(code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)))
      handled = ActivateMnemonic(hdlg, focus, static_cast<char>(msg->wParam));
  }
  if (!handled) {
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  return TRUE;
}
