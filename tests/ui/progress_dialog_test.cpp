// The progress dialog window: where it appears, its colours, and how it looks
// at the start, half way and at the end of a run.
#include <string>

#include "platform/win16/user/window_system.h"
#include "tests/ui/progress_fixture.h"
#include "ui/main_window.h"
#include "ui/progress_reporting.h"

namespace {

using ProgressDialogWindowTest = ProgressDialogTest;

TEST_F(ProgressDialogWindowTest, CentredOnTheScreenWithTheProgramBackground) {
  RECT r;
  GetWindowRect(dialog, &r);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2);
  EXPECT_EQ(GetClassWord(dialog, GCW_HBRBACKGROUND), hbr);
  EXPECT_NE(GetFocus(), Item(3)) << "the dialog procedure asks for no focus";

  // A client pixel away from the controls shows the button face.
  POINT corner{1, 1};
  ClientToScreen(dialog, &corner);
  HDC screen = GetDC(0);
  EXPECT_EQ(GetPixel(screen, corner.x, corner.y), Face());
  ReleaseDC(0, screen);
}

TEST_F(ProgressDialogWindowTest, ButtonsAndStaticsGetTheFaceBrushOnATransparentBackground) {
  HDC hdc = GetDC(Item(1));
  for (WORD type : {CTLCOLOR_BTN, CTLCOLOR_STATIC}) {
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(1, 2, 3));
    EXPECT_EQ(static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, hdc, MAKELPARAM(Item(1), type))), hbr);
    EXPECT_EQ(GetBkMode(hdc), TRANSPARENT);
    EXPECT_EQ(GetBkColor(hdc), Face());
  }
  SetBkMode(hdc, OPAQUE);
  SendMessage(dialog, WM_CTLCOLOR, hdc, MAKELPARAM(Item(1), CTLCOLOR_EDIT));
  EXPECT_EQ(GetBkMode(hdc), OPAQUE) << "other control types are left to the dialog manager";
  ReleaseDC(Item(1), hdc);
}

// Look at these: path in lower case at the top, the bar with its label in the
// middle, Cancel below; dark label on grey at 0 %, split label at 50 %, white
// label on a full bar at 100 %.
// A file's name is shown as it is: an '&' in it is no mnemonic mark, so the
// text reaches as far as the name with its '&' does.
TEST_F(ProgressDialogWindowTest, AnAmpersandInTheFileNameIsShownAsItIs) {
  const std::string name = "c:\\out\\tom&jerry.txt";
  SetDlgItemText(dialog, 1, name.c_str());
  UpdateWindow(Item(1));
  HDC hdc = GetDC(Item(1));
  SelectObject(hdc, static_cast<HGDIOBJ>(SendMessage(Item(1), WM_GETFONT, 0, 0)));
  const int literal_width = LOWORD(GetTextExtent(hdc, name.c_str(), static_cast<int>(name.size())));
  const RECT client = ItemClient(1);
  int rightmost_ink = -1;
  for (int x = 0; x < client.right; ++x)
    for (int y = 0; y < client.bottom; ++y)
      if (GetPixel(hdc, x, y) != Face()) rightmost_ink = x;
  ReleaseDC(Item(1), hdc);
  // The last letter's ink ends within a couple of pixels of the text's extent.
  EXPECT_GT(rightmost_ink, literal_width - 4);
  EXPECT_LT(rightmost_ink, literal_width);
}

TEST_F(ProgressDialogWindowTest, Screenshots) {
  bool cancel = false;
  struct Shot {
    int32_t written;
    const char* name;
  };
  for (const Shot& shot : {Shot{0, "progress_dialog_0"}, Shot{50, "progress_dialog_50"},
                           Shot{100, "progress_dialog_100"}}) {
    Progress("C:\\VORPA\\SAMPLES\\DOCS\\README.TXT", 0, 0, shot.written, 100, cancel);
    EXPECT_EQ(ItemText(dialog, 1), "c:\\vorpa\\samples\\docs\\readme.txt");
    Screenshot(shot.name);
  }
  EXPECT_EQ(ItemText(dialog, 2), "100");
  EXPECT_EQ(GetGdiObjectCounts(), gdi_with_dialog);
}

}  // namespace
