/*
 * Keeps one DialogRecord per dialog window in a single static map, and makes the focus moves of
 * the dialog keyboard. SetDialogFocus focuses a control and selects all of an edit-like control's
 * text. It then has ShowDefaultButton restyle the push buttons, so that only the focused button,
 * or else the dialog's default button, looks like the default.
 */
#include <unordered_map>

#include "platform/win16/dialogs/dialog_internals.h"

namespace {

std::unordered_map<HWND, DialogRecord>& Records() {
  static std::unordered_map<HWND, DialogRecord> records;
  return records;
}

}  // namespace

DialogRecord* FindDialogRecord(HWND hdlg) {
  auto it = Records().find(hdlg);
  return it == Records().end() ? nullptr : &it->second;
}

// operator[] creates a default record for a window it does not know yet.
DialogRecord& DialogRecordOf(HWND hdlg) { return Records()[hdlg]; }
void DropDialogRecord(HWND hdlg) { Records().erase(hdlg); }

bool CanTakeFocus(HWND control) {
  DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

UINT DialogCodeOf(HWND control, const MSG* msg) {
  if (!control) return 0;
  return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

bool IsPushButtonCode(UINT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

int DialogDefaultId(HWND hdlg) {
  LRESULT answer = SendMessage(hdlg, DM_GETDEFID, 0, 0);
  // DM_GETDEFID carries DC_HASDEFID in its high word when it names an id; otherwise the id stored
  // in the extra bytes is used.
  if (HIWORD(static_cast<uint32_t>(answer)) == DC_HASDEFID) return LOWORD(static_cast<uint32_t>(answer));
  return GetWindowWord(hdlg, kDefaultIdOffset);
}

void ShowDefaultButton(HWND hdlg, HWND focus) {
  HWND wanted = IsPushButtonCode(DialogCodeOf(focus, nullptr)) ? focus : 0;
  if (!wanted) {
    int id = DialogDefaultId(hdlg);
    wanted = id ? GetDlgItem(hdlg, id) : 0;
  }
  for (HWND child = GetWindow(hdlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    UINT code = DialogCodeOf(child, nullptr);
    if (!IsPushButtonCode(code)) continue;
    bool is_default = (code & DLGC_DEFPUSHBUTTON) != 0;
    // Only buttons that look wrong get BM_SETSTYLE, each with redraw TRUE.
    if (is_default != (child == wanted))
      SendMessage(child, BM_SETSTYLE, child == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

void SetDialogFocus(HWND hdlg, HWND control) {
  if (!control) return;
  SetFocus(control);
  // Start 0 and end 0xFFFF select the whole text.
  if (DialogCodeOf(control, nullptr) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  ShowDefaultButton(hdlg, control);
}
