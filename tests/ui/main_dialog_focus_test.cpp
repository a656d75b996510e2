// Where the keyboard focus is in the main dialog: at start-up, and after each
// modal window that takes it away for a while.
#include <functional>

#include "platform/win16/gdi/device.h"
#include "platform/win16/user/message_box_window.h"
#include "platform/win16/user/window_system.h"
#include "tests/support/self_extractor_file.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog_commands.h"
#include "ui/main_window.h"

namespace {

class MainDialogFocusTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    drives.AddDrive('C', DriveKind::Fixed, "SYSTEM");
    drives.MakeHostDir('C', "WORK");
  }
  HWND Item(int id) const { return GetDlgItem(hDlg, id); }
};

COLORREF ScreenPixel(POINT pt) {
  const Surface& s = ScreenSurface();
  uint32_t p = s.pixels[static_cast<size_t>(pt.y) * s.width + pt.x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

TEST_F(MainDialogFocusTest, StartsOnTheDriveListWhichShowsItAndTabGoesOnToTheDirectoryList) {
  WhenIdle([&] {
    EXPECT_EQ(GetFocus(), Item(kDriveList));
    // The focused field is drawn highlighted: a point right of the item's text.
    RECT field;
    GetClientRect(Item(kDriveList), &field);
    EXPECT_EQ(ScreenPixel(At(hDlg, kDriveList, field.right - 30, field.bottom / 2)), GetSysColor(COLOR_HIGHLIGHT));
    ExpectScreenAsRepainted("main_focus_at_start");
    Type(VK_TAB);
  });
  WhenIdle([&] {
    EXPECT_EQ(GetFocus(), Item(kDirectoryList));
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
}

// Each case puts the focus on a control, opens a modal window over the main
// dialog and leaves it; the focus must come back to that control, drawn, and
// Space must work on it.
struct ModalCase {
  const char* name;
  int focused;                      // the control that has the focus before
  std::function<void()> take_focus;  // input that puts it there
  std::function<void()> open;       // input that opens the modal window
  const char* caption;              // of the modal window
  std::function<void()> leave;      // input that closes it
};

TEST_F(MainDialogFocusTest, AfterAModalWindowTheFocusIsBackOnTheControlThatHadIt) {
  SelfExtractorFile program(drives, "no archive at all");  // Extract ends in a message box
  InstallMessageBoxWindow();
  auto cancel_create = [&] { Click(CentreOf(GetActiveWindow(), 4)); };
  const ModalCase cases[] = {
      {"Create Directory left by Cancel", kCreateDirButton, [] {},
       [&] { Click(CentreOf(hDlg, kCreateDirButton)); }, "Create Directory", cancel_create},
      {"Create Directory opened by its mnemonic from a check box", kOverwriteBox,
       [&] { Click(CentreOf(hDlg, kOverwriteBox)); }, [&] { TypeWith(VK_MENU, 'C'); }, "Create Directory",
       cancel_create},
      {"a message box after Extract", kExtractButton, [] {}, [&] { Click(CentreOf(hDlg, kExtractButton)); }, "Error",
       [&] { Type(VK_RETURN); }},
  };
  for (const ModalCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartIn("C:\\WORK");
    WhenIdle([&] {
      c.take_focus();
      c.open();
    });
    WhenIdle([&] {
      EXPECT_EQ(WindowText(GetActiveWindow()), c.caption);
      c.leave();
    });
    WhenIdle([&] {
      EXPECT_EQ(GetActiveWindow(), hDlg);
      EXPECT_EQ(GetFocus(), Item(c.focused));
      ExpectScreenAsRepainted();
      Type(VK_SPACE);
    });
    WhenIdle([&] {
      if (c.focused == kOverwriteBox) {
        EXPECT_FALSE(IsChecked(kOverwriteBox)) << "checked by the click, Space takes it off again";
        Type(VK_ESCAPE);
        return;
      }
      EXPECT_EQ(WindowText(GetActiveWindow()), c.caption) << "Space presses the focused button";
      c.leave();
    });
    if (c.focused != kOverwriteBox) WhenIdle([&] { Type(VK_ESCAPE); });
    EXPECT_EQ(RunMainDialog(), 0);
    EXPECT_EQ(IdleStepsLeft(), 0u);
    ResetWindowSystem();
  }
}

}  // namespace
