// The main dialog at work: the first activation, browsing drives and
// directories, and the subclassed directory list.
#include <vector>

#include "platform/dos/dos_directories.h"
#include "platform/dos/drive_table.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog_commands.h"
#include "ui/main_window.h"

namespace {
using Strings = std::vector<std::string>;

// Puts the example drives in place, with WORK\\PROJECT and GAMES on C and DISKS on A.
class BrowsingTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    AddExampleDrives();
    drives.MakeHostDir('C', "WORK/PROJECT");
    drives.MakeHostDir('C', "GAMES");
    drives.MakeHostDir('A', "DISKS");
  }
  POINT ItemCentre(int index) const {
    RECT r;
    // LB_GETITEMRECT gives the rectangle in the list's own coordinates, and At converts that point
    // for clicking.
    Send(kDirectoryList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return At(hDlg, kDirectoryList, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
};

TEST_F(BrowsingTest, FirstActivationChecksTheDefaultsFillsBothListsAndSubclassesTheDirectoryList) {
  WhenIdle([&] {
    EXPECT_TRUE(IsChecked(kDirectoryNamesBox));
    EXPECT_TRUE(IsChecked(kDateTimeBox));
    EXPECT_TRUE(IsChecked(kAttributesBox));
    EXPECT_FALSE(IsChecked(kOverwriteBox));
    EXPECT_EQ(Items(kDriveList), (Strings{"a:|1", "c: [system]|2", "d: [No label]|4", "f: \\\\server\\share|3"}));
    // Index 1 is c:, the drive of the starting directory C:\\.
    EXPECT_EQ(Selected(kDriveList), 1);
    EXPECT_EQ(curDir, "C:\\");
    // When the root is current it keeps the upper-case letter and takes picture 8. Children follow
    // at 999 with picture 6, in alphabetical order.
    EXPECT_EQ(Items(kDirectoryList), (Strings{"000C:\\|8", "999GAMES|6", "999WORK|6"}));
    HWND list = GetDlgItem(hDlg, kDirectoryList);
    // The directory list's window procedure is DirListProc. The procedure it replaced is kept in
    // lpfnOldList and differs from it.
    EXPECT_EQ(GetWindowLong(list, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(DirListProc));
    EXPECT_NE(lpfnOldList, nullptr);
    EXPECT_NE(lpfnOldList, DirListProc);
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
  ExpectGdiObjectsAsAtStart();
}

TEST_F(BrowsingTest, ADeepStartingDirectoryShowsItsPathAndItsChildren) {
  drives.MakeHostDir('C', "WORK/PROJECT/SOURCE/LIB/UTIL");
  drives.MakeHostDir('C', "WORK/PROJECT/SOURCE/LIB/NET");
  StartIn("C:\\WORK\\PROJECT\\SOURCE\\LIB");
  WhenIdle([&] {
    EXPECT_EQ(curDir, "C:\\WORK\\PROJECT\\SOURCE\\LIB");
    // Each ancestor carries its depth as three digits, from 000 to 004, with picture 7. The
    // current LIB has picture 8, and the children are sorted, NET before UTIL.
    EXPECT_EQ(Items(kDirectoryList), (Strings{"000c:\\|7", "001WORK|7", "002PROJECT|7", "003SOURCE|7", "004LIB|8",
                                              "999NET|6", "999UTIL|6"}));
    Screenshot("main_deep_directory");
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
}

TEST_F(BrowsingTest, ChoosingADriveMovesCurDirThereAndRebuildsTheDirectoryList) {
  WhenIdle([&] { Click(CentreOf(hDlg, kDriveList)); });
  WhenIdle([&] {
    EXPECT_EQ(Send(kDriveList, CB_GETDROPPEDSTATE), 1);
    Screenshot("main_drive_list_dropped");
    // The selection starts on c: (index 1), so VK_UP moves to a: and Enter takes it.
    Type(VK_UP);
    Type(VK_RETURN);
  });
  WhenIdle([&] {
    EXPECT_EQ(Send(kDriveList, CB_GETDROPPEDSTATE), 0);
    EXPECT_EQ(curDir, "A:\\");
    EXPECT_EQ(Selected(kDriveList), 0);
    EXPECT_EQ(Items(kDirectoryList), (Strings{"000A:\\|8", "999DISKS|6"}));
    // The DOS current drive moves along with curDir.
    EXPECT_EQ(DosGetCurrentDrive(), 'A');
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BrowsingTest, ADriveTheSystemRefusesPutsTheSelectionBackAndChangesNothing) {
  WhenIdle([&] {
    // The network drive goes away after the list was filled.
    DriveTable without_f;
    // Copies the entries for A, C and D into a new table, so F is gone while the combo box still
    // lists it.
    for (char letter : {'A', 'C', 'D'}) without_f.Add(*Drives().Find(letter));
    without_f.SetCurrentDrive('C');
    ReplaceDriveTable(std::move(without_f));
    SetFocus(GetDlgItem(hDlg, kDriveList));
    // VK_END selects the last entry, f:. The system then refuses it, so the selection returns to
    // c: and no message box appears.
    Type(VK_END);
  });
  WhenIdle([&] {
    EXPECT_EQ(Selected(kDriveList), 1);
    EXPECT_EQ(curDir, "C:\\");
    EXPECT_EQ(Items(kDirectoryList), (Strings{"000C:\\|8", "999GAMES|6", "999WORK|6"}));
    EXPECT_EQ(DosGetCurrentDrive(), 'C');
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BrowsingTest, AClickOnlySelectsADoubleClickEntersTheDirectory) {
  WhenIdle([&] { Click(ItemCentre(2)); });  // WORK
  WhenIdle([&] {
    EXPECT_EQ(Selected(kDirectoryList), 2);
    EXPECT_EQ(curDir, "C:\\");
    // Advancing the clock keeps the earlier click from pairing with the next one as a
    // double-click.
    display->AdvanceClock(2000);
    DoubleClick(ItemCentre(2));
  });
  WhenIdle([&] {
    EXPECT_EQ(curDir, "C:\\WORK");
    // Once WORK is entered, the root is shown in lower case as a parent entry and WORK becomes
    // current.
    EXPECT_EQ(Items(kDirectoryList), (Strings{"000c:\\|7", "001WORK|8", "999PROJECT|6"}));
    display->AdvanceClock(2000);
    DoubleClick(ItemCentre(0));  // back to the root
  });
  WhenIdle([&] {
    // The root entry's own lower-case text becomes curDir.
    EXPECT_EQ(curDir, "c:\\");
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
}

TEST_F(BrowsingTest, AFolderWhoseChildrenBringTheScrollBarLeavesNothingOfTheOldListBehind) {
  // A long name whose focus rectangle reaches the list's right edge.
  for (int i = 0; i < 12; ++i) drives.MakeHostDir('C', "WORK/A_RATHER_LONG_FOLDER_NAME/SUB" + std::to_string(i));
  StartIn("C:\\WORK");
  WhenIdle([&] {
    Type(VK_TAB);
    Type(VK_DOWN);
  });
  WhenIdle([&] {
    // In C:\\WORK the entries are c:\\, WORK and the long folder, so moving down from WORK selects
    // index 2.
    EXPECT_EQ(Selected(kDirectoryList), 2);
    Type(VK_RETURN);
  });
  WhenIdle([&] {
    EXPECT_EQ(curDir, "c:\\WORK\\A_RATHER_LONG_FOLDER_NAME");
    EXPECT_EQ(Items(kDirectoryList).size(), 15u);
    ExpectScreenAsRepainted("main_list_with_scroll_bar");
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunMainDialog(), 0);
}

TEST_F(BrowsingTest, EnterInTheListOpensTheSelectedFolderAndOtherKeysStillMoveTheSelection) {
  WhenIdle([&] {
    Type(VK_TAB);   // from the drive list to the directory list
    Type(VK_DOWN);  // through the dialog's keyboard handling to the list's own procedure
  });
  WhenIdle([&] {
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, kDirectoryList));
    // Index 1 is GAMES, the first child after the root.
    EXPECT_EQ(Selected(kDirectoryList), 1);
    EXPECT_EQ(curDir, "C:\\");
    Type(VK_RETURN);
  });
  WhenIdle([&] {
    EXPECT_EQ(curDir, "C:\\GAMES");
    EXPECT_EQ(Items(kDirectoryList), (Strings{"000c:\\|7", "001GAMES|8"}));
    EXPECT_TRUE(IsWindow(hDlg)) << "Enter in the list is no Extract";
    // Clicking the check box moves the focus out of the list, so the next Enter goes to the
    // dialog's default button.
    Click(CentreOf(hDlg, kOverwriteBox));
    Type(VK_RETURN);  // elsewhere Enter still presses the default button: Extract
  });
  WhenIdle([&] { Type(VK_ESCAPE); });
  EXPECT_EQ(RunMainDialog(), 0);
  ASSERT_EQ(boxes.shown().size(), 1u);  // this test's program has no archive
  EXPECT_EQ(boxes.shown()[0].caption, "Error");
}

}  // namespace
