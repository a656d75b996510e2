/*
 * Starts the program and runs its main window. RunSelfExtractor prepares the display, the
 * resources, the message boxes and the exports, and makes Progress the progress reporter.
 * RunMainDialog then registers the window class, makes the shared brush hbr, reads the start
 * directory into curDir and creates the dialog. SelfExtractDialogProc serves that window and
 * passes set-up, drawing and commands to the main dialog handlers. Destroying the window posts the
 * quit message, which ends RunMessageLoop; hbr is deleted when RunMainDialog returns.
 */
#include "ui/main_window.h"

#include "extract/progress_reporter.h"
#include "platform/dos/dos_directories.h"
#include "platform/win16/display/display_backend.h"
#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/module.h"
#include "platform/win16/user.h"
#include "platform/win16/dialogs/message_box_dialog.h"
#include "resources/install_resources.h"
#include "ui/exports.h"
#include "ui/main_dialog_commands.h"
#include "ui/progress_reporting.h"
#include "ui/window_look.h"

HBRUSH hbr = 0;
ShortString curDir;
HWND hDlg = 0;

namespace {
MSG msg;

// Deletes `hbr` when the program's run ends, whichever way it ends.
struct BackgroundBrush {
  BackgroundBrush() { hbr = CreateSolidBrush(GetSysColor(COLOR_BTNFACE)); }
  ~BackgroundBrush() {
    DeleteObject(hbr);
    hbr = 0;
  }
  BackgroundBrush(const BackgroundBrush&) = delete;
  BackgroundBrush& operator=(const BackgroundBrush&) = delete;
};

// The class background becomes `hbr`; the brush made for the registration is
// deleted then, as nothing else would ever release it.
void UseProgramBackground(HWND hwnd) {
  auto registration_brush = static_cast<HBRUSH>(SetClassWord(hwnd, GCW_HBRBACKGROUND, hbr));
  // The comparison keeps hbr alive if the class already had it as its background.
  if (registration_brush && registration_brush != hbr) DeleteObject(registration_brush);
}

void RunMessageLoop() {
  while (GetMessage(&msg, 0, 0, 0)) {
    // IsDialogMessage gives the window dialog keyboard navigation; a message it handles is not
    // dispatched again.
    if (!IsDialogMessage(hDlg, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
}
}  // namespace

void RegisterDialog() {
  WNDCLASS wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ExportedWindowProc(kExportSelfExtractDialogProc);
  wc.cbClsExtra = 0;
  // A window class that dialogs are created from needs DLGWINDOWEXTRA bytes.
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hInstance = GetProgramInstance();
  wc.hIcon = 0;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  // Replaced by hbr at WM_CREATE, where this brush is deleted.
  wc.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = "QZWndClass";
  RegisterClass(&wc);
}

LRESULT SelfExtractDialogProc(HWND hwndDlg, UINT uMsg, WPARAM wp, LPARAM lp) {
  switch (uMsg) {
    case WM_CREATE:
      CentreOnScreen(hwndDlg);
      UseProgramBackground(hwndDlg);
      return 0;
    case WM_DESTROY:
      // Ends RunMessageLoop, so RunMainDialog returns and deletes hbr.
      PostQuitMessage(0);
      return 0;
    case WM_CTLCOLOR:
      // Buttons and static texts get transparent text on hbr; other controls get the default
      // colours.
      if (HIWORD(lp) == CTLCOLOR_BTN || HIWORD(lp) == CTLCOLOR_STATIC) return ButtonFaceColours(wp);
      break;
    case WM_ACTIVATE:
      // break: the activation still goes on to DefWindowProc.
      ActivateMainDialog(hwndDlg);
      break;
    case WM_DRAWITEM:
      DrawMainDialogItem(wp, *reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      return 1;
    case WM_COMMAND: {
      // Cancel, which IsDialogMessage also sends for Escape, destroys the window and so ends the
      // program.
      if (wp == IDCANCEL) {
        DestroyWindow(hwndDlg);
        return 1;
      }
      LRESULT result = 0;
      if (MainDialogCommand(hwndDlg, wp, lp, result)) return result;
      break;
    }
  }
  return DefWindowProc(hwndDlg, uMsg, wp, lp);
}

int RunMainDialog() {
  RegisterDialog();
  // Made before the dialog exists, because the window takes hbr as its class background in
  // WM_CREATE.
  BackgroundBrush brush;
  curDir = DosGetCurDir(0);
  hDlg = CreateDialog(GetProgramInstance(), "QZWndClass", 0, nullptr);
  // Without its window the loop would wait for ever.
  if (!hDlg) return 1;
  ShowWindow(hDlg, SW_SHOW);
  RunMessageLoop();
  return 0;
}

int RunSelfExtractor() {
  ActiveDisplay();  // without a display the program says so and ends here
  InstallResources();
  InstallMessageBoxDialog();
  RegisterProgramExports();
  // From here on, the extraction code reports its progress through Progress.
  ProgressReporter = Progress;
  GiveModuleFolderItsDrive();  // before the start directory becomes curDir
  return RunMainDialog();
}
