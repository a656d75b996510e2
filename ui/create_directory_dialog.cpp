#include "ui/create_directory_dialog.h"

#include <vector>

#include "extract/directory_creation.h"
#include "platform/dos/dos_path.h"
#include "platform/runtime/charset.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"
#include "ui/main_window.h"
#include "ui/typed_directory_path.h"
#include "ui/window_look.h"

namespace {
constexpr int kCurrentDirectoryText = 1, kNameEntry = 2, kOkButton = 3, kCancelButton = 4;

// The path names a drive that is there: "x:" must not become curDir when the
// machine has no drive X.
bool OnAnExistingDrive(const ShortString& path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char letter = AnsiUpperChar(path[0]);
  return letter >= 'A' && letter <= 'Z' && GetDriveType(letter - 'A') != 0;
}

ShortString EnteredName(HWND hwndDlg) {
  std::vector<char> buffer(255);
  GetDlgItemText(hwndDlg, kNameEntry, buffer.data(), static_cast<int>(buffer.size()));
  return ShortString(buffer.data());
}

// Every level of the path exists afterwards; whatever ForceDirectory raises
// is answered by the dialog's own box.
bool MadeWhole(const ShortString& path) {
  try {
    ForceDirectory(path);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

void ShowRefusal(HWND hwndDlg, const ShortString& text) {
  MessageBox(hwndDlg, StrPChar(text), "Invalid directory", MB_ICONINFORMATION | MB_OK);
}

void CreateEnteredDirectory(HWND hwndDlg) {
  ShortString text = EnteredName(hwndDlg);
  if (text.empty()) return;
  const ShortString path = TypedDirectoryPath(curDir, text);
  // The file services would cut a longer path and make another directory.
  if (path.size() > kDosPathLimit) {
    ShowRefusal(hwndDlg, ShortString("Path too long.\r\n") + path.view());
    return;
  }
  if (!OnAnExistingDrive(path) || !MadeWhole(path)) {
    ShowRefusal(hwndDlg, "This is not a valid directory name.");
    return;
  }
  curDir = path;
  EndDialog(hwndDlg, 1);
}
}  // namespace

BOOL CreateDirDialogProc(HWND hwndDlg, UINT uMsg, WPARAM wp, LPARAM lp) {
  switch (uMsg) {
    case WM_INITDIALOG:
      CentreOnScreen(hwndDlg);
      SetDlgItemText(hwndDlg, kCurrentDirectoryText, StrPChar(ShortString("Current directory ") + curDir.view()));
      SetClassWord(hwndDlg, GCW_HBRBACKGROUND, hbr);
      return 1;
    case WM_CTLCOLOR:
      if (HIWORD(lp) == CTLCOLOR_BTN || HIWORD(lp) == CTLCOLOR_DLG || HIWORD(lp) == CTLCOLOR_STATIC)
        return static_cast<BOOL>(ButtonFaceColours(wp));
      return 0;
    case WM_CLOSE:
      EndDialog(hwndDlg, 0);
      return 0;
    case WM_COMMAND:
      if (wp == kOkButton) CreateEnteredDirectory(hwndDlg);
      else if (wp == kCancelButton) EndDialog(hwndDlg, 0);
      return 0;
    default:
      return 0;
  }
}
