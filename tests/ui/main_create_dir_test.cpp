// The Create Dir command of the main dialog: what a dialog ending with 1 or
// with 0 leaves behind, on the lists, the options and the screen.
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/win16/user/window_system.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog_commands.h"
#include "ui/main_window.h"

namespace {
using Strings = std::vector<std::string>;

// Control IDs inside the Create Directory dialog, not the main dialog.
constexpr int kNameEntry = 2, kCancelInDialog = 4;

// Starts each test in C:\\WORK on drive C, which holds WORK\\OLD. A second fixed drive E labelled
// DATA is there as a target.
class CreateDirCommandTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    drives.AddDrive('C', DriveKind::Fixed, "SYSTEM");
    drives.AddDrive('E', DriveKind::Fixed, "DATA");
    drives.MakeHostDir('C', "WORK/OLD");
    StartIn("C:\\WORK");
  }
  // The options as a person leaves them before opening the dialog: one
  // default unchecked, Overwrite checked.
  void ChangeOptions() {
    // Each click toggles a box from the defaults: Date/Time goes off and Overwrite goes on.
    Click(CentreOf(hDlg, kDateTimeBox));
    Click(CentreOf(hDlg, kOverwriteBox));
  }
  void ExpectChangedOptions() const {
    EXPECT_TRUE(IsChecked(kDirectoryNamesBox));
    EXPECT_FALSE(IsChecked(kDateTimeBox));
    EXPECT_TRUE(IsChecked(kAttributesBox));
    EXPECT_TRUE(IsChecked(kOverwriteBox));
  }
};

TEST_F(CreateDirCommandTest, EndingWithOneSelectsTheNewDriveRebuildsTheListAndPaintsEveryControl) {
  WhenIdle([&] {
    EXPECT_EQ(Selected(kDriveList), 0);
    ChangeOptions();
    Click(CentreOf(hDlg, kCreateDirButton));
  });
  WhenIdle([&] {
    // A full path on the other drive, so the command must switch drives as well as directories.
    TypeText("E:\\data\\new");
    Type(VK_RETURN);
  });
  WhenIdle([&] {
    EXPECT_EQ(curDir, "E:\\data\\new");
    // Although the drive list is rebuilt, it still has two entries. The list is emptied first,
    // unlike a plain second BuildDriveList.
    EXPECT_EQ(Items(kDriveList), (Strings{"c: [system]|2", "e: [data]|2"}));
    EXPECT_EQ(Selected(kDriveList), 1);
    // Parents are shown as "e:\\" and "data" with picture 7. The new directory is current with
    // picture 8 and is selected.
    EXPECT_EQ(Items(kDirectoryList), (Strings{"000e:\\|7", "001data|7", "002new|8"}));
    EXPECT_EQ(Selected(kDirectoryList), 2);
    ExpectChangedOptions();
    ExpectScreenAsRepainted("main_after_create_directory");
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
  // The directory really exists under the host folder of E.
  EXPECT_TRUE(std::filesystem::is_directory(drives.HostPath('E', "data/new")));
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CreateDirCommandTest, EndingWithZeroChangesNothingAndKeepsTheOptions) {
  // The root and WORK are path entries, with WORK current (picture 8). OLD is a child (999,
  // picture 6).
  const Strings list_before{"000c:\\|7", "001WORK|8", "999OLD|6"};
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"Cancel button", [&] { Click(CentreOf(GetActiveWindow(), kCancelInDialog)); }},
      {"close box", [&] { display->RequestClose(); }},
  };
  for (const auto& [name, ending] : endings) {
    SCOPED_TRACE(name);
    // Each ending starts from a fresh start in C:\\WORK; ResetWindowSystem at the end of the loop
    // clears the windows between runs.
    StartIn("C:\\WORK");
    WhenIdle([&] {
      EXPECT_EQ(Items(kDirectoryList), list_before);
      ChangeOptions();
      Click(CentreOf(hDlg, kCreateDirButton));
    });
    // A structured binding cannot be captured directly in C++17, so ending is copied into the
    // lambda.
    WhenIdle([&, ending = ending] {
      TypeText("new");
      // Confirms the Create Directory dialog, not the main one, is active when it is ended.
      EXPECT_EQ(WindowText(GetActiveWindow()), "Create Directory");
      ending();
    });
    WhenIdle([&] {
      EXPECT_EQ(GetActiveWindow(), hDlg);
      EXPECT_EQ(curDir, "C:\\WORK");
      EXPECT_EQ(Selected(kDriveList), 0);
      EXPECT_EQ(Items(kDirectoryList), list_before);
      // Index 1 is WORK, the same selection as before the dialog opened.
      EXPECT_EQ(Selected(kDirectoryList), 1);
      ExpectChangedOptions();
      ExpectScreenAsRepainted("main_after_create_directory_cancelled");
      Type(VK_ESCAPE);
    });
    EXPECT_EQ(RunMainDialog(), 0);
    // The typed name was never created on the host.
    EXPECT_FALSE(std::filesystem::exists(drives.HostPath('C', "WORK/new")));
    EXPECT_TRUE(boxes.shown().empty());
    ResetWindowSystem();
  }
}

}  // namespace
