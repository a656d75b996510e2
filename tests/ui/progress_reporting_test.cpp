// Progress during a run: the percentage text of the bar, the shown file name,
// texts set only when they change, and the message pump that drops WM_QUIT.
#include <string>
#include <vector>

#include "tests/ui/progress_fixture.h"
#include "ui/progress_reporting.h"

namespace {

using ProgressTest = ProgressDialogTest;

void Report(const char* name, int32_t written, int32_t total) {
  bool cancel = false;
  Progress(name, 0, 0, written, total, cancel);
}

TEST_F(ProgressTest, PercentageOfCompressedBytesIsTruncated) {
  struct Step {
    int32_t written, total;
    std::string shown;
  };
  // One run after another on the same dialog: each step sees what the last one left.
  const std::vector<Step> steps = {
      {0, 3, ""},  // 0 % is what the empty bar already reads
      {1, 3, "33"},
      {2, 3, "66"},
      {29, 100, "29"},  // 0.29 x 100 would give 28.999...
      {57, 100, "57"},
      {999, 1000, "99"},
      {3, 3, "100"},
      {0, 0, "100"},  // nothing to read at all
      {1000000000, 2000000000, "50"},
      {2147483647, 2147483647, "100"},
      {0, 2147483647, "0"},
  };
  for (const Step& step : steps) {
    Report("c:\\f.txt", step.written, step.total);
    EXPECT_EQ(ItemText(dialog, 2), step.shown) << step.written << " of " << step.total;
  }
}

TEST_F(ProgressTest, TextsAreSetOnlyWhenTheyChange) {
  SpyOnControls();
  Report("c:\\windows\\vga.drv", 1, 3);
  EXPECT_EQ(Received(1, WM_SETTEXT), 1);
  EXPECT_EQ(Received(2, WM_SETTEXT), 1);

  Report("c:\\windows\\vga.drv", 1, 3);
  Report("C:\\WINDOWS\\VGA.DRV", 100, 299);  // same name after lower-casing, still 33 %
  EXPECT_EQ(Received(1, WM_SETTEXT), 1);
  EXPECT_EQ(Received(2, WM_SETTEXT), 1);

  // What the control shows is compared without regard to case.
  SetDlgItemText(dialog, 1, "C:\\WINDOWS\\SYSTEM.INI");
  Report("c:\\windows\\system.ini", 1, 3);
  EXPECT_EQ(Received(1, WM_SETTEXT), 2);
  EXPECT_EQ(ItemText(dialog, 1), "C:\\WINDOWS\\SYSTEM.INI");

  Report("c:\\windows\\system.ini", 2, 3);
  EXPECT_EQ(Received(1, WM_SETTEXT), 2);
  EXPECT_EQ(Received(2, WM_SETTEXT), 2);
  Report("c:\\windows\\other.ini", 2, 3);
  EXPECT_EQ(Received(1, WM_SETTEXT), 3);
  EXPECT_EQ(Received(2, WM_SETTEXT), 2);
}

TEST_F(ProgressTest, ShowsTheNameLowerCasedAndShortened) {
  const std::string shortened = "c:\\...\\system\\vga.drv";
  HDC hdc = GetDC(0);
  SetItemWidth(1, LOWORD(GetTextExtent(hdc, shortened.c_str(), static_cast<int>(shortened.size()))));
  ReleaseDC(0, hdc);
  Report("C:\\WINDOWS\\SYSTEM\\VGA.DRV", 1, 2);
  EXPECT_EQ(ItemText(dialog, 1), shortened);
  // The same name once more after the control has widened: measured again.
  SetItemWidth(1, 400);
  Report("C:\\WINDOWS\\SYSTEM\\VGA.DRV", 1, 2);
  EXPECT_EQ(ItemText(dialog, 1), "c:\\windows\\system\\vga.drv");

  Report("C:\\Caf\xC9\\\xC4.TXT", 1, 2);  // Windows lower-casing covers accented letters
  EXPECT_EQ(ItemText(dialog, 1), "c:\\caf\xE9\\\xE4.txt");
}

TEST_F(ProgressTest, CancelArgumentIsNeitherReadNorWritten) {
  for (bool cancel : {false, true}) {
    bool flag = cancel;
    Progress("c:\\f.txt", 5, 10, 1, 2, flag);
    EXPECT_EQ(flag, cancel);
  }
}

TEST_F(ProgressTest, PumpDispatchesWhatWaitsAndLosesAQuit) {
  SpyOnControls();
  PostMessage(Item(1), WM_USER + 7, 0, 0);
  PostQuitMessage(3);
  PostMessage(Item(2), WM_USER + 7, 0, 0);
  Report("c:\\f.txt", 1, 2);

  EXPECT_EQ(Received(1, WM_USER + 7), 1);
  EXPECT_EQ(Received(2, WM_USER + 7), 1);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) << "message " << msg.message << " left";
}

TEST_F(ProgressTest, PumpRepaintsTheBarWithTheNewPercentage) {
  SpyOnControls();
  Report("c:\\f.txt", 1, 2);
  // The bar's redraw came through the pump: nothing is left to paint.
  EXPECT_EQ(Received(2, WM_PAINT), 1);
  auto rows = BarPixels();
  int highlighted = 0;
  for (COLORREF c : rows[1]) highlighted += c == Highlight();
  EXPECT_EQ(highlighted, (ItemClient(2).right - 2) / 2);
}

}  // namespace
