// Reaching a dialog's controls by identifier.
#include <cctype>
#include <cstdio>
#include <string>

#include "platform/win16/dialogs/dialog_internals.h"
#include "platform/win16/user.h"

// Walks the dialog's direct children in window order and returns the first whose id matches in its
// low 16 bits, so an id of -1 finds a control stored as 65535; 0 when none matches.
HWND GetDlgItem(HWND hdlg, int id) {
  for (HWND child = GetWindow(hdlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (static_cast<WORD>(GetDlgCtrlID(child)) == static_cast<WORD>(id)) return child;
  return 0;
}

LRESULT SendDlgItemMessage(HWND hdlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
  HWND control = GetDlgItem(hdlg, id);
  // With no control of that id nothing is sent and the answer is 0.
  return control ? SendMessage(control, msg, wp, lp) : 0;
}

void SetDlgItemText(HWND hdlg, int id, const char* text) {
  if (HWND control = GetDlgItem(hdlg, id)) SetWindowText(control, text);
}

int GetDlgItemText(HWND hdlg, int id, char* buffer, int size) {
  HWND control = GetDlgItem(hdlg, id);
  if (!control) {
    // The caller still gets empty text when the buffer has room; a size of 0 leaves the buffer
    // untouched.
    if (size > 0) buffer[0] = '\0';
    return 0;
  }
  return GetWindowText(control, buffer, size);
}

// Decimal text with optional blanks before it and, when signed, a minus sign;
// anything else, or a value outside the 16-bit range, is no number.
UINT GetDlgItemInt(HWND hdlg, int id, BOOL* translated, BOOL is_signed) {
  if (translated) *translated = FALSE;
  char buffer[64];
  // Only the first 63 characters are read.
  GetDlgItemText(hdlg, id, buffer, sizeof buffer);
  const char* p = buffer;
  while (*p == ' ') ++p;
  bool negative = is_signed && *p == '-';
  if (negative) ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
  long value = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    value = value * 10 + (*p - '0');
    // Checking inside the loop stops a long run of digits before it can overflow: "70000" gives up
    // at 70000.
    if (value > 65535) return 0;
  }
  // Trailing characters, blanks included, reject the text: "12 " is no number.
  if (*p != '\0') return 0;
  if (negative) value = -value;
  // Signed, "-32768" passes and comes back as the UINT conversion of the negative value.
  if (is_signed ? (value < -32768 || value > 32767) : value > 65535) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(value);
}

void SetDlgItemInt(HWND hdlg, int id, UINT value, BOOL is_signed) {
  char text[16];
  // Signed, the low 16 bits are shown as a signed number, so 65535 shows as "-1".
  if (is_signed) std::snprintf(text, sizeof text, "%d", static_cast<int16_t>(value));
  else std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  SetDlgItemText(hdlg, id, text);
}

void CheckDlgButton(HWND hdlg, int id, UINT check) { SendDlgItemMessage(hdlg, id, BM_SETCHECK, check, 0); }

UINT IsDlgButtonChecked(HWND hdlg, int id) {
  // Gives 0 when no control has the id.
  return static_cast<UINT>(SendDlgItemMessage(hdlg, id, BM_GETCHECK, 0, 0));
}

void MapDialogRect(HWND hdlg, RECT* rect) {
  // A window with no dialog record falls back to the dialog font's base units.
  const DialogRecord* record = FindDialogRecord(hdlg);
  *rect = DialogRectToPixels(*rect, record ? record->base : DialogFontBaseUnits());
}
