#include "ui/create_directory_dialog.h"

#include <vector>

#include "archive/pchar_buffer.h"
#include "extract/directory_creation.h"
#include "platform/runtime/exceptions.h"
#include "platform/win16/user.h"
#include "ui/main_window.h"
#include "ui/window_look.h"

namespace {
constexpr int kCurrentDirectoryText = 1, kNameEntry = 2, kOkButton = 3, kCancelButton = 4;

// A typed drive path stands as it is; a rooted one goes on curDir's drive;
// anything else lies below curDir.
ShortString FullPath(const ShortString& text) {
  if (text.size() >= 2 && text[1] == ':') return text;
  if (text[0] == '\\') return curDir.substr(0, 2) + text.view();
  ShortString path = curDir;
  if (path.back() != '\\') path += '\\';
  return path + text.view();
}

ShortString EnteredName(HWND hwndDlg) {
  std::vector<char> buffer(255);
  GetDlgItemText(hwndDlg, kNameEntry, buffer.data(), static_cast<int>(buffer.size()));
  return ShortString(buffer.data());
}

void CreateEnteredDirectory(HWND hwndDlg) {
  ShortString text = EnteredName(hwndDlg);
  if (text.empty()) return;
  ShortString path = FullPath(text);
  try {
    ForceDirectory(path);
  } catch (const Exception&) {
    MessageBox(hwndDlg, "This is not a valid directory name.", "Invalid directory", MB_ICONINFORMATION | MB_OK);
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
