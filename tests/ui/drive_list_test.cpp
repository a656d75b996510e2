// The drive list: which drives it lists and how (kind, picture, label or
// network name), selecting the drive of curDir, and the owner-drawn look.
#include <string>
#include <vector>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/system_flags.h"
#include "tests/ui/directory_list_dialog.h"
#include "ui/directory_list.h"
#include "ui/drive_list.h"
#include "ui/main_window.h"

namespace {

using Items = std::vector<std::string>;

class DriveListTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    SetRunningOnWindowsNt(false);
  }
  void TearDown() override {
    SetRunningOnWindowsNt(false);
    ListsTest::TearDown();
  }
  // Opens the dialog and fills its drive list.
  void Fill() {
    OpenLists();
    BuildDriveList(dlg);
    Pump(dlg);
  }
};

TEST_F(DriveListTest, ExampleSystemInDriveLetterOrder) {
  AddExampleDrives();
  Fill();
  // ItemTexts gives each entry as its text, a bar, then the picture number. The number follows the
  // drive kind: 1 removable, 2 fixed, 3 remote, 4 CD-ROM, 5 RAM disk. Labels are lower-cased in
  // brackets, and a remote drive shows its connection name without brackets.
  EXPECT_EQ(ItemTexts(kDriveList), (Items{"a:|1", "c: [system]|2", "d: [No label]|4", "f: \\\\server\\share|3"}));
  // Added to, never emptied.
  BuildDriveList(dlg);
  // The second build appends the same four entries again, so 4 + 4 gives 8.
  EXPECT_EQ(ItemTexts(kDriveList).size(), 8u);
}

TEST_F(DriveListTest, KindsPicturesAndTexts) {
  drives.AddDrive('B', DriveKind::Removable, "FLOPPY");  // never asked for its label
  // The label loses its first dot and is lower-cased: "DATA.01" becomes "[data01]".
  drives.AddDrive('C', DriveKind::Fixed, "DATA.01");
  drives.AddDrive('E', DriveKind::CdRom, "CD.ROM");       // served by the CD-ROM extension: label, not network name
  drives.AddDrive('G', DriveKind::RamDisk, "RAMDRIVE");
  drives.AddDrive('H', DriveKind::Remote, "NETLABEL");    // no connection name: the label
  drives.AddDrive('I', DriveKind::Remote, std::nullopt, "\\\\Host\\\xC4rger");
  // A fixed drive with no label still gets brackets, as "[No label]".
  drives.AddDrive('Z', DriveKind::Fixed);
  Fill();
  EXPECT_EQ(ItemTexts(kDriveList), (Items{"b:|1", "c: [data01]|2", "e: [cdrom]|4", "g: [ramdrive]|5", "h: [netlabel]|3",
                                      "i: \\\\host\\\xE4rger|3", "z: [No label]|2"}));
}

TEST_F(DriveListTest, VolumeTexts) {
  drives.AddDrive('C', DriveKind::Fixed, "SYSTEM");
  drives.AddDrive('D', DriveKind::Fixed, "A.B.C");
  drives.AddDrive('E', DriveKind::Fixed, "\xC4RGER");
  drives.AddDrive('F', DriveKind::Fixed);
  drives.AddEmptyDrive('G', DriveKind::CdRom);
  drives.AddDrive('N', DriveKind::Remote, "NET", "\\\\SERVER\\SHARE");
  // VolumeID and NetworkVolume accept either letter case. A letter with no drive ('q') and an
  // empty CD-ROM ('g') fall back to "[No label]". Only a remote drive with a connection name makes
  // the two differ.
  struct Case {
    char drive;
    const char* volume;
    const char* network;
  } cases[] = {
      {'c', "[system]", "[system]"},
      {'D', "[ab.c]", "[ab.c]"},  // only the first dot goes
      {'e', "[\xE4rger]", "[\xE4rger]"},  // lower-cased in the ANSI set
      {'f', "[No label]", "[No label]"},
      {'g', "[No label]", "[No label]"},
      {'q', "[No label]", "[No label]"},
      {'n', "[net]", "\\\\server\\share"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VolumeID(c.drive), c.volume) << c.drive;
    EXPECT_EQ(NetworkVolume(c.drive), c.network) << c.drive;
  }
}

TEST_F(DriveListTest, LabelSearchPutsTheErrorModeBack) {
  AddExampleDrives();
  // SetErrorMode returns the mode it replaces. Setting a known mode first lets the final
  // SetErrorMode(0) show that label reads and the list build each restored it.
  SetErrorMode(0x8000);
  VolumeID('c');
  VolumeID('d');
  OpenLists();
  BuildDriveList(dlg);
  EXPECT_EQ(SetErrorMode(0), 0x8000);
}

TEST_F(DriveListTest, DriveKindsWithAndWithoutWindowsNt) {
  drives.AddDrive('A', DriveKind::Removable);
  drives.AddDrive('C', DriveKind::Fixed);
  drives.AddEmptyDrive('D', DriveKind::CdRom);
  drives.AddDrive('E', DriveKind::RamDisk);
  drives.AddDrive('F', DriveKind::Remote, std::nullopt, "\\\\S\\T");
  struct Case {
    int drive;
    int kind, kind_on_nt;
  } cases[] = {
      {0, DRIVE_REMOVABLE, DRIVE_REMOVABLE}, {1, 0, 0}, {2, DRIVE_FIXED, DRIVE_FIXED},
      {3, DRIVE_CDROM, DRIVE_CDROM},
      // On Windows NT no boot sector is read: the RAM disk stays a fixed drive.
      {4, DRIVE_RAMDISK, DRIVE_FIXED},
      {5, DRIVE_REMOTE, DRIVE_REMOTE}, {25, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindDriveType(c.drive), c.kind) << c.drive;
  // The same table is checked again with Windows NT on. Only the RAM disk's answer changes, and
  // the built list then shows e: as fixed (picture 2).
  SetRunningOnWindowsNt(true);
  for (const Case& c : cases) EXPECT_EQ(FindDriveType(c.drive), c.kind_on_nt) << c.drive;
  Fill();
  EXPECT_EQ(ItemTexts(kDriveList), (Items{"a:|1", "c: [No label]|2", "d: [No label]|4", "e: [No label]|2",
                                      "f: \\\\s\\t|3"}));
}

TEST_F(DriveListTest, CdRomAndRamDiskChecks) {
  drives.AddDrive('C', DriveKind::Fixed);
  drives.AddDrive('E', DriveKind::RamDisk);
  drives.AddDrive('F', DriveKind::Remote);
  // Without any CD-ROM drive the extension is not there: no drive is one.
  for (int d = 0; d < 26; ++d) EXPECT_FALSE(IsCDROM(d)) << d;
  drives.AddEmptyDrive('K', DriveKind::CdRom);
  // Index 10 is K, the one CD-ROM drive just added.
  for (int d = 0; d < 26; ++d) EXPECT_EQ(IsCDROM(d), d == 10) << d;
  // One FAT and the fixed-disk media descriptor; unreadable drives are not RAM disks.
  EXPECT_FALSE(IsRAMDrive(2));
  EXPECT_TRUE(IsRAMDrive(4));
  EXPECT_FALSE(IsRAMDrive(5));
  EXPECT_FALSE(IsRAMDrive(10));
  EXPECT_FALSE(IsRAMDrive(20));
}

TEST_F(DriveListTest, SetDirectorySelectsTheDriveOfCurDir) {
  AddExampleDrives();
  drives.MakeHostDir('F', "PUB");
  Fill();
  struct Case {
    const char* dir;
    int selected;
  } cases[] = {{"C:\\WINDOWS", 1}, {"f:\\PUB", 3}, {"A:\\", 0}, {"Q:\\", 0}, {"D:", 2}};
  for (const Case& c : cases) {
    curDir = c.dir;
    SetDirectory(dlg, false);
    EXPECT_EQ(Send(kDriveList, CB_GETCURSEL), c.selected) << c.dir;
  }
  // With false only the drive selection moves; the directory list stays empty.
  EXPECT_EQ(Send(kDirList, LB_GETCOUNT), 0) << "the directory list is left alone";
  curDir = "F:\\PUB";
  // With true the directory list is built too. The root "f:\\" is at depth 000 with picture 7, and
  // the current PUB is at 001 with picture 8.
  SetDirectory(dlg, true);
  EXPECT_EQ(Send(kDriveList, CB_GETCURSEL), 3);
  EXPECT_EQ(ItemTexts(kDirList), (Items{"000f:\\|7", "001PUB|8"}));
}

TEST_F(DriveListTest, HighlightAndFocusFollowActionAndState) {
  AddExampleDrives();
  Fill();
  HWND combo = Control(kDriveList);
  HDC hdc = GetDC(dlg);
  const RECT item = kHandDrawnItem;
  // Each case draws entry 1, "c: [system]", with one action and state. It then checks the
  // background and text colours and the focus frame against what the case expects.
  for (const LookCase& c : LookCases()) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " state " << c.state);
    DrawDriveListItem(DrawRequest(combo, 1, c.action, c.state, hdc, item));
    COLORREF fill = GetSysColor(c.highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    COLORREF ink = GetSysColor(c.highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    // The whole item takes the background; the focus dots only its frame,
    // starting at the top left corner.
    EXPECT_EQ(GetPixel(hdc, item.left, item.top) != fill, c.focus);
    EXPECT_EQ(GetPixel(hdc, item.right - 1, item.bottom - 1) != fill, c.focus);
    EXPECT_EQ(GetPixel(hdc, item.left + 1, item.top + 1), fill);
    EXPECT_EQ(GetPixel(hdc, item.right - 2, item.top + 1), fill);
    // The text "c: [system]" from 20 pixels in, in the item's text colour.
    int ink_pixels = 0, ink_left = item.right;
    for (int y = item.top + 1; y < item.bottom - 1; ++y)
      for (int x = item.left + 19; x < item.right - 1; ++x)
        if (GetPixel(hdc, x, y) == ink) ++ink_pixels, ink_left = std::min(ink_left, x);
    EXPECT_GT(ink_pixels, 20);
    EXPECT_GE(ink_left, item.left + 20);
    EXPECT_LE(ink_left, item.left + 22);
  }
  ReleaseDC(dlg, hdc);
}

TEST_F(DriveListTest, PictureAtTheLeftVerticallyCentred) {
  AddExampleDrives();
  Fill();
  HWND combo = Control(kDriveList);
  HDC hdc = GetDC(dlg);
  // Expected picture for each example entry in list order: a removable, c fixed, d CD-ROM, f
  // remote.
  const int pictures[] = {1, 2, 4, 3};
  for (int index = 0; index < 4; ++index) {
    // 6 pixels high: (6 - 9) / 2 is -1, not -2.
    for (int height : {6, 9, 16, 17}) {
      RECT item{10, 240, 250, 240 + height};
      DrawDriveListItem(DrawRequest(combo, index, ODA_DRAWENTIRE, 0, hdc, item));
      // Integer division truncates toward zero, so a 17-pixel item gives (17 - 9) / 2 = 4, and the
      // 9-pixel picture sits 4 pixels down.
      int top = item.top + (height - 9) / 2;
      EXPECT_TRUE(PictureAt(dlg, pictures[index], item.left + 2, top, 16, 9, 0, 1000)) << index << " " << height;
      // Also failing one pixel to the right pins the picture to exactly left + 2.
      EXPECT_FALSE(PictureAt(dlg, pictures[index], item.left + 3, top, 16, 9, 0, 1000)) << index << " " << height;
    }
  }
  ReleaseDC(dlg, hdc);
}

TEST_F(DriveListTest, EmptyComboBoxDrawsTheBackgroundOnly) {
  OpenLists();
  HDC hdc = GetDC(dlg);
  const RECT item = kHandDrawnItem;
  COLORREF text_color = GetTextColor(hdc);
  // With no entries and index 0xFFFF, the whole rectangle takes the highlight colour even for a
  // focus request. No frame or text is drawn, and the DC's text colour is left as it was.
  DrawDriveListItem(DrawRequest(Control(kDriveList), 0xFFFF, ODA_FOCUS, ODS_FOCUS, hdc, item));
  for (int y = item.top; y < item.bottom; ++y)
    for (int x = item.left; x < item.right; ++x) ASSERT_EQ(GetPixel(hdc, x, y), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(GetTextColor(hdc), text_color);
  ReleaseDC(dlg, hdc);
}

TEST_F(DriveListTest, DrawingReleasesItsObjectsAlsoWhenMemoryRunsOut) {
  AddExampleDrives();
  Fill();
  HWND combo = Control(kDriveList);
  // Dropping the list and closing it again makes the combo box draw its entries. Equal GDI object
  // counts afterwards show that every object created while drawing is deleted.
  GdiObjectCounts before = GetGdiObjectCounts();
  SetFocus(combo);
  Send(kDriveList, CB_SHOWDROPDOWN, TRUE);
  Pump(dlg);
  Send(kDriveList, CB_SHOWDROPDOWN, FALSE);
  Pump(dlg);
  EXPECT_EQ(GetGdiObjectCounts(), before);

  HDC hdc = GetDC(dlg);
  // The same focus draw is checked through the helper for the low-memory case named by the test.
  ExpectReleasedWhenMemoryRunsOut(hdc, [&] {
    DrawDriveListItem(DrawRequest(combo, 1, ODA_FOCUS, ODS_FOCUS, hdc, kHandDrawnItem));
  });
  ReleaseDC(dlg, hdc);
}

TEST_F(DriveListTest, DroppedListScreenshot) {
  AddExampleDrives();
  drives.AddDrive('G', DriveKind::RamDisk, "RAMDRIVE");
  drives.AddDrive('E', DriveKind::CdRom, "VORPA_CD");
  Fill();
  curDir = "C:\\";
  SetDirectory(dlg, true);
  SetFocus(Control(kDriveList));
  Send(kDriveList, CB_SHOWDROPDOWN, TRUE);
  Pump(dlg);
  // The drop must have taken effect before the screenshot is taken.
  EXPECT_EQ(Send(kDriveList, CB_GETDROPPEDSTATE), TRUE);
  Screenshot("drive_list_dropped");
}

}  // namespace
