// Dialogs from templates: CreateDialog, DialogBox with its modal loop,
// EndDialog, and DefDlgProc, the window procedure of the dialog manager's own
// class, which asks the dialog procedure first.
#include <strings.h>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/dialogs/dialog_internals.h"
#include "platform/win16/dialogs/dialog_template.h"
#include "platform/win16/dialogs/dialog_units.h"
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/fonts.h"
#include "platform/win16/user/activation.h"
#include "platform/win16/user/nonclient.h"
#include "platform/win16/user/window_store.h"

namespace {

constexpr const char* kDialogClass = "#DIALOG";

// The dialog procedure of the dialog being made, picked up at WM_NCCREATE so
// that the procedure sees every message from the first.
DLGPROC pending_proc = nullptr;

void RegisterDialogClass() {
  WNDCLASS wc;
  wc.lpfnWndProc = DefDlgProc;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kDialogClass;
  RegisterClass(&wc);  // fails harmlessly when the class is there already
}

// The window rectangle (screen coordinates) whose client area has the
// template's place and size; the place counts from the owner's client area.
RECT DialogWindowRect(const DialogTemplate& t, HWND owner, DialogBaseUnits base) {
  Window probe;
  probe.style = t.style;
  RECT frame = FrameInsets(probe);
  POINT origin{0, 0};
  if (owner) ClientToScreen(owner, &origin);
  int left = origin.x + DialogUnitsToPixelsX(t.x, base);
  int top = origin.y + DialogUnitsToPixelsY(t.y, base);
  return RECT{left - frame.left, top - frame.top, left + DialogUnitsToPixelsX(t.cx, base) + frame.right,
              top + DialogUnitsToPixelsY(t.cy, base) + frame.bottom};
}

bool CreateControls(HWND hdlg, const DialogTemplate& t, HINSTANCE instance, DialogBaseUnits base) {
  HFONT font = GetDialogFont();
  for (const DialogItemTemplate& item : t.items) {
    RECT r = DialogRectToPixels(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, base);
    HWND control = CreateWindow(item.class_name, item.text, item.style, r.left, r.top,
                                DialogUnitsToPixelsX(item.cx, base), DialogUnitsToPixelsY(item.cy, base), hdlg,
                                item.id, instance, nullptr);
    if (!control) return false;
    SendMessage(control, WM_SETFONT, font, 0);
    if ((item.style & 0xF) == BS_DEFPUSHBUTTON && strcasecmp(item.class_name, "BUTTON") == 0)
      SetWindowWord(hdlg, kDefaultIdOffset, item.id);
  }
  return true;
}

HWND MakeDialog(HINSTANCE instance, const char* template_name, HWND owner, DLGPROC proc) {
  const DialogTemplate* t = FindDialogTemplate(template_name);
  if (!t) return 0;
  RegisterControlClasses();
  RegisterDialogClass();
  DialogBaseUnits base = DialogFontBaseUnits();
  RECT r = DialogWindowRect(*t, owner, base);
  bool own_class = t->class_name == nullptr;
  pending_proc = own_class ? proc : nullptr;
  HWND hdlg = CreateWindow(own_class ? kDialogClass : t->class_name, t->caption, t->style & ~WS_VISIBLE, r.left,
                           r.top, r.right - r.left, r.bottom - r.top, owner, 0, instance, nullptr);
  pending_proc = nullptr;
  if (!hdlg) return 0;
  SendMessage(hdlg, WM_SETFONT, GetDialogFont(), 0);
  if (!CreateControls(hdlg, *t, instance, base)) {
    DestroyWindow(hdlg);
    return 0;
  }
  // A dialog procedure answers WM_INITDIALOG with nonzero to have the focus
  // put on the first tab stop. A dialog of a registered class runs that
  // class's procedure alone: it had WM_CREATE and gets no WM_INITDIALOG, and
  // the first tab stop takes the focus when the dialog becomes active, unless
  // the class's procedure has put it elsewhere by then.
  HWND first = NextTabStop(hdlg, 0, false);
  if (!own_class) RememberFocus(hdlg, first);
  else if (SendMessage(hdlg, WM_INITDIALOG, first, 0) && first && IsWindow(hdlg)) SetDialogFocus(hdlg, first);
  if (IsWindow(hdlg) && (t->style & WS_VISIBLE)) ShowWindow(hdlg, SW_SHOW);
  return IsWindow(hdlg) ? hdlg : 0;
}

LRESULT DefaultDialogHandling(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: {
      HBRUSH brush = static_cast<HBRUSH>(SendMessage(hdlg, WM_CTLCOLOR, wp, MAKELPARAM(hdlg, CTLCOLOR_DLG)));
      if (!brush) return DefWindowProc(hdlg, msg, wp, lp);
      RECT client;
      GetClientRect(hdlg, &client);
      FillRect(wp, &client, brush);
      return 1;
    }
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(hdlg, IDCANCEL);
      if (cancel && !IsWindowEnabled(cancel)) MessageBeep(0);
      else PostMessage(hdlg, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
      return 0;
    }
    case DM_GETDEFID: {
      WORD id = GetWindowWord(hdlg, kDefaultIdOffset);
      return id ? MAKELONG(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
      SetWindowWord(hdlg, kDefaultIdOffset, wp);
      ShowDefaultButton(hdlg, GetFocus());
      return 1;
    case WM_SETFOCUS:
      // The dialog hands the focus on to the control that had it last.
      if (HWND control = RememberedFocus(hdlg)) SetFocus(control);
      return 0;
    case WM_NCDESTROY:
      DropDialogRecord(hdlg);
      return DefWindowProc(hdlg, msg, wp, lp);
    default: return DefWindowProc(hdlg, msg, wp, lp);
  }
}

}  // namespace

DialogBaseUnits DialogFontBaseUnits() {
  DialogBaseUnits base;
  GetDialogBaseUnits(&base.cx, &base.cy);
  return base;
}

LRESULT DefDlgProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE && pending_proc) DialogRecordOf(hdlg).proc = pending_proc;
  DialogRecord* record = FindDialogRecord(hdlg);
  if (record && record->proc) {
    BOOL answer = record->proc(hdlg, msg, wp, lp);
    // The dialog procedure's answer stands for these; for the rest nonzero
    // means it handled the message.
    if (msg == WM_INITDIALOG || msg == WM_CTLCOLOR) {
      if (msg == WM_INITDIALOG || answer) return answer;
    } else if (answer) {
      return answer;
    }
  }
  return DefaultDialogHandling(hdlg, msg, wp, lp);
}

HWND CreateDialog(HINSTANCE instance, const char* template_name, HWND owner, DLGPROC proc) {
  return MakeDialog(instance, template_name, owner, proc);
}

int DialogBox(HINSTANCE instance, const char* template_name, HWND owner, DLGPROC proc) {
  HWND hdlg = MakeDialog(instance, template_name, owner, proc);
  if (!hdlg) return -1;
  DialogRecord& record = DialogRecordOf(hdlg);
  if (owner) {
    EnableWindow(owner, FALSE);
    record.modal_owner = owner;
  }
  if (!record.ended) ShowWindow(hdlg, SW_SHOW);
  MSG msg;
  while (!DialogRecordOf(hdlg).ended) {
    if (!GetMessage(&msg, 0, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
      break;
    }
    if (!IsDialogMessage(hdlg, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  int result = DialogRecordOf(hdlg).result;
  if (owner) EnableWindow(owner, TRUE);
  DestroyWindow(hdlg);
  DropDialogRecord(hdlg);
  return result;
}

void EndDialog(HWND hdlg, int result) {
  DialogRecord& record = DialogRecordOf(hdlg);
  record.ended = true;
  record.result = result;
  // The owner comes back before the dialog goes, so that it is activated next.
  if (record.modal_owner) EnableWindow(record.modal_owner, TRUE);
  ShowWindow(hdlg, SW_HIDE);
}
