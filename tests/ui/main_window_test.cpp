// The main dialog's frame and the program's start and end.
#include <functional>

#include "platform/win16/gdi/device.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/exports.h"
#include "platform/win16/user/window_system.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/create_directory_dialog.h"
#include "ui/exports.h"
#include "ui/main_dialog_commands.h"
#include "ui/main_window.h"
#include "ui/progress_dialog.h"

namespace {

// Reads the screen surface row by row, width pixels to a row. Bits 16 to 23 of each pixel are
// taken as red, 8 to 15 as green and 0 to 7 as blue.
COLORREF ScreenPixel(POINT pt) {
  const Surface& s = ScreenSurface();
  uint32_t p = s.pixels[static_cast<size_t>(pt.y) * s.width + pt.x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

TEST_F(MainDialogTest, StartsCentredOnTheButtonFaceWithItsCaption) {
  AddExampleDrives();
  WhenIdle([&] {
    RECT r;
    GetWindowRect(hDlg, &r);
    int width = r.right - r.left, height = r.bottom - r.top;
    // Centred: on a 640-pixel-wide screen, a 400-pixel-wide dialog has its left edge at (640 -
    // 400) / 2 = 120.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    EXPECT_EQ(WindowText(hDlg), "Vorpa Self Extractor");
    // The dialog class's background brush is the same hbr that WM_CTLCOLOR returns for buttons and
    // statics.
    EXPECT_EQ(GetClassWord(hDlg, GCW_HBRBACKGROUND), hbr);
    EXPECT_TRUE(IsWindowVisible(hDlg));
    // Between the Cancel button and the Restore frame: bare background.
    RECT cancel;
    GetWindowRect(GetDlgItem(hDlg, IDCANCEL), &cancel);
    POINT face{(cancel.left + cancel.right) / 2, cancel.bottom + 3};
    EXPECT_EQ(ScreenPixel(face), GetSysColor(COLOR_BTNFACE));
    Screenshot("main_first_activation");
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
  EXPECT_FALSE(IsWindow(hDlg));
  ExpectGdiObjectsAsAtStart();
}

TEST_F(MainDialogTest, EscapeCancelAndCloseEachEndTheProgramWithExitCodeZero) {
  AddExampleDrives();
  // Each ending runs in its own RunMainDialog, with the window system reset between them.
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"Escape", [&] { Type(VK_ESCAPE); }},
      {"Cancel button", [&] { Click(CentreOf(hDlg, IDCANCEL)); }},
      {"close request", [&] { display->RequestClose(); }},
      {"Alt+F4", [&] { TypeWith(VK_MENU, VK_F4); }},
  };
  for (const auto& [name, ending] : endings) {
    SCOPED_TRACE(name);
    WhenIdle(ending);
    // Each ending must end the program with 0, destroy the dialog and use up its idle step.
    EXPECT_EQ(RunMainDialog(), 0);
    EXPECT_FALSE(IsWindow(hDlg));
    EXPECT_EQ(IdleStepsLeft(), 0u);
    ResetWindowSystem();
  }
  // Checked once after all four runs, so no ending may leave a GDI object behind.
  ExpectGdiObjectsAsAtStart();
}

TEST_F(MainDialogTest, ControlColoursOnlyForButtonsAndStatics) {
  AddExampleDrives();
  WhenIdle([&] {
    HDC dc = GetDC(hDlg);
    for (WORD type : {CTLCOLOR_BTN, CTLCOLOR_STATIC}) {
      // Reset to OPAQUE before each message, so the TRANSPARENT check proves the handler set it
      // for that type.
      SetBkMode(dc, OPAQUE);
      EXPECT_EQ(SendMessage(hDlg, WM_CTLCOLOR, dc, MAKELPARAM(GetDlgItem(hDlg, 3), type)), hbr);
      EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
      EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
    }
    // Every other type must get a brush other than hbr, whichever control it names.
    for (WORD type : {CTLCOLOR_EDIT, CTLCOLOR_LISTBOX, CTLCOLOR_DLG, CTLCOLOR_SCROLLBAR, CTLCOLOR_MSGBOX})
      EXPECT_NE(SendMessage(hDlg, WM_CTLCOLOR, dc, MAKELPARAM(GetDlgItem(hDlg, 6), type)), hbr) << type;
    ReleaseDC(hDlg, dc);
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
}

TEST_F(MainDialogTest, TheFourProceduresAreExportedByOrdinal) {
  const std::pair<WORD, FARPROC> expected[] = {
      {1, reinterpret_cast<FARPROC>(DirListProc)},
      {2, reinterpret_cast<FARPROC>(CreateDirDialogProc)},
      {3, reinterpret_cast<FARPROC>(ProgressDialogProc)},
      {4, reinterpret_cast<FARPROC>(SelfExtractDialogProc)},
  };
  for (const auto& [ordinal, proc] : expected)
    EXPECT_EQ(GetProcAddress(GetProgramInstance(), MAKEINTRESOURCE(ordinal)), proc) << ordinal;
  // Ordinal 5 is past the four exports and must find nothing.
  EXPECT_EQ(GetProcAddress(GetProgramInstance(), MAKEINTRESOURCE(5)), nullptr);
}

}  // namespace
