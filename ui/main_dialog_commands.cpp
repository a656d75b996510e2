/*
 * Runs the main dialog's set-up, its commands and the directory list's subclass procedure.
 * ActivateMainDialog does its set-up only while the drive list is empty, so later activations do
 * nothing. MainDialogCommand sends control notifications to Extract, the drive change, the
 * directory change and Create Dir; the drive and directory paths set curDir and show it again
 * through SetDirectory. DirListProc turns Enter in the list into the double-click that chooses a
 * directory, then passes every message to the saved procedure in lpfnOldList.
 */
#include "ui/main_dialog_commands.h"

#include <array>

#include "platform/dos/dos_directories.h"
#include "platform/runtime/exceptions.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"
#include "ui/directory_list.h"
#include "ui/drive_list.h"
#include "ui/exports.h"
#include "ui/main_window.h"
#include "ui/extract_command.h"

// Set by SubclassDirectoryList before DirListProc can receive any message.
WNDPROC lpfnOldList = nullptr;

namespace {
void SubclassDirectoryList(HWND hwndDlg) {
  HWND list = GetDlgItem(hwndDlg, kDirectoryList);
  auto subclass = reinterpret_cast<LONG_PTR>(ExportedWindowProc(kExportDirListProc));
  // Once in the life of the list box: a second time would make the list its own old procedure.
  if (GetWindowLong(list, GWL_WNDPROC) == subclass) return;
  // Saved before the replacement so that DirListProc can pass messages on to it.
  lpfnOldList = reinterpret_cast<WNDPROC>(GetWindowLong(list, GWL_WNDPROC));
  SetWindowLong(list, GWL_WNDPROC, subclass);
}

// The drive named by the chosen item becomes current and curDir its current
// directory. When the system refuses the drive, the selection goes back to
// the drive of curDir and nothing else changes.
void ChooseDrive(HWND hwndDlg, HWND combo) {
  std::array<char, 256> text{};
  auto index = static_cast<WPARAM>(SendMessage(combo, CB_GETCURSEL, 0, 0));
  SendMessage(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  // Kept so that a refused drive leaves curDir as it was.
  ShortString previous = curDir;
  try {
    // Only the item's first character counts: an item that starts with 'A' changes to "A:".
    DosChDir(std::string{text[0], ':'});
    // curDir is read back from the system after the change, not built from the item.
    curDir = DosGetCurDir(0);
    SetDirectory(hwndDlg, true);
  } catch (const Exception&) {
    curDir = previous;
    SetDirectory(hwndDlg, false);
  }
}

void ChooseDirectory(HWND hwndDlg) {
  // The entry that was double-clicked, or chosen with Enter, becomes curDir.
  curDir = DirFromDirList(GetDlgItem(hwndDlg, kDirectoryList));
  SetDirectory(hwndDlg, true);
}

void CreateDir(HWND hwndDlg) {
  // Only a nonzero dialog result refreshes the directory view.
  if (DialogBox(GetProgramInstance(), "QZCREATEDIALOG", hwndDlg, ExportedDialogProc(kExportCreateDirDialogProc)))
    SetDirectory(hwndDlg, true);
}
}  // namespace

void ActivateMainDialog(HWND hwndDlg) {
  // WM_ACTIVATE arrives at every activation; a filled drive list means the set-up has already run.
  if (SendDlgItemMessage(hwndDlg, kDriveList, CB_GETCOUNT, 0, 0) != 0) return;
  // Directory names, date and time, and attributes start ticked; Overwrite is left as the template
  // has it.
  for (int id : {kDirectoryNamesBox, kDateTimeBox, kAttributesBox}) SendDlgItemMessage(hwndDlg, id, BM_SETCHECK, 1, 0);
  BuildDriveList(hwndDlg);
  SetDirectory(hwndDlg, true);
  // Runs after the list is filled; the check inside keeps a second call from chaining the
  // procedure to itself.
  SubclassDirectoryList(hwndDlg);
}

void DrawMainDialogItem(WPARAM id, const DRAWITEMSTRUCT& item) {
  if (id == kDriveList) DrawDriveListItem(item);
  else if (id == kDirectoryList) DrawDirListItem(item);
}

bool MainDialogCommand(HWND hwndDlg, WPARAM wp, LPARAM lp, LRESULT& result) {
  // In a Win16 WM_COMMAND the low word of lp holds the control's handle and the high word the
  // notification code.
  WORD notification = HIWORD(lp);
  switch (wp) {
    case kExtractButton:
      ExtractCommand(hwndDlg);
      result = 1;
      return true;
    case kDriveList:
      if (notification == CBN_SELCHANGE) ChooseDrive(hwndDlg, static_cast<HWND>(LOWORD(lp)));
      // Returns false whatever the notification, so the message still reaches DefWindowProc.
      return false;
    case kDirectoryList:
      if (notification != LBN_DBLCLK) return false;
      ChooseDirectory(hwndDlg);
      result = 1;
      return true;
    case kCreateDirButton:
      CreateDir(hwndDlg);
      // Returns false, so DefWindowProc also sees the click.
      return false;
    default:
      return false;
  }
}

LRESULT DirListProc(HWND hwndList, UINT uMsg, WPARAM wp, LPARAM lp) {
  // Enter goes to the dialog as a double-click, so it chooses the directory the same way; the key
  // still goes on to the list's own procedure.
  if (uMsg == WM_KEYDOWN && wp == VK_RETURN)
    SendMessage(GetParent(hwndList), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwndList)),
                MAKELPARAM(hwndList, LBN_DBLCLK));
  return CallWindowProc(lpfnOldList, hwndList, uMsg, wp, lp);
}
