#pragma once
// What the dialog manager's sources share: the default button kept in the
// dialog's window extra bytes, focus changes made by the dialog manager, the
// tab order, and the per-dialog record of the dialog procedure and the modal
// result.
#include "platform/win16/user.h"

// Offset in the window extra bytes (DLGWINDOWEXTRA) of the default button's id.
constexpr int kDefaultIdOffset = 0;

struct DialogRecord {
  DLGPROC proc = nullptr;
  bool ended = false;
  int result = 0;
  HWND modal_owner = 0;  // DialogBox's owner, disabled while the dialog runs
};

// nullptr for windows the dialog manager keeps no record for.
DialogRecord* FindDialogRecord(HWND hdlg);
DialogRecord& DialogRecordOf(HWND hdlg);
void DropDialogRecord(HWND hdlg);

// The default push button's id: DM_GETDEFID's answer, else the template's.
int DialogDefaultId(HWND hdlg);
// Moves the focus as the dialog keyboard does: edit fields get their text
// selected, and a focused push button shows as the default one meanwhile.
void SetDialogFocus(HWND hdlg, HWND control);
void ShowDefaultButton(HWND hdlg, HWND focus);
// Visible and enabled by the control's own style, so that this works while
// the dialog is still hidden.
bool CanTakeFocus(HWND control);
UINT DialogCodeOf(HWND control, const MSG* msg);
// The next tab stop that can take the focus (labels and group boxes cannot),
// after `from` or, with `from` 0, the first; 0 when there is none.
HWND NextTabStop(HWND hdlg, HWND from, bool previous);
bool IsPushButtonCode(UINT code);
