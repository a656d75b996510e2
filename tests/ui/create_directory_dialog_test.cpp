// The Create Directory dialog: what a typed name becomes, what it creates, and
// how the dialog ends.
#include <filesystem>
#include <vector>

#include "platform/win16/kernel.h"
#include "tests/support/scripted_message_box.h"
#include "tests/ui/ui_fixture.h"
#include "ui/create_directory_dialog.h"
#include "ui/main_window.h"

namespace {
namespace fs = std::filesystem;

// Drive C is fixed and has a label. C and D each have WORK, and C:\WORK\afile is a file, so paths
// that pass through it are refused.
class CreateDirectoryTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    drives.AddDrive('C', DriveKind::Fixed, "SYSTEM");
    drives.AddDrive('D');
    drives.AddDrive('E');
    drives.MakeHostDir('C', "WORK");
    drives.MakeHostDir('D', "WORK");
    drives.WriteHostFile('C', "WORK/afile", "in the way");
    // This brush is compared with the dialog's class background. It is deleted in TearDown before
    // the GDI object count is checked, so it is not counted as left over.
    hbr = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  }
  void TearDown() override {
    UiTest::TearDown();
    DeleteObject(hbr);
    hbr = 0;
    ExpectGdiObjectsAsAtStart();
  }
  // Runs the dialog modally. As the tests expect, the result is 1 for an accepted name and 0
  // otherwise.
  int Open() { return DialogBox(GetProgramInstance(), "QZCREATEDIALOG", 0, CreateDirDialogProc); }
  static HWND Dialog() { return GetActiveWindow(); }
  bool HostDirExists(char letter, const std::string& relative) const {
    return fs::is_directory(drives.HostPath(letter, relative));
  }

  ScriptedMessageBox boxes;
};

struct AcceptedCase {
  const char* cur_dir;
  const char* typed;
  const char* new_cur_dir;
  char drive;                         // where the directories below are looked for
  std::vector<const char*> created;   // host paths that exist afterwards
};

TEST_F(CreateDirectoryTest, AnAcceptedNameBecomesCurDirWithEveryMissingLevelCreated) {
  const AcceptedCase cases[] = {
      {"C:\\WORK", "new", "C:\\WORK\\new", 'C', {"WORK/new"}},
      {"C:\\", "new", "C:\\new", 'C', {"new"}},
      {"D:\\WORK", "\\tmp\\x", "D:\\tmp\\x", 'D', {"tmp", "tmp/x"}},
      {"C:\\WORK", "a\\b\\c", "C:\\WORK\\a\\b\\c", 'C', {"WORK/a", "WORK/a/b", "WORK/a/b/c"}},
      {"C:\\WORK", "E:\\data", "E:\\data", 'E', {"data"}},
      {"C:\\WORK", "E:", "E:", 'E', {}},
      {"C:\\WORK", "\\", "C:\\", 'C', {}},
      {"C:\\", "WORK", "C:\\WORK", 'C', {"WORK"}},
      {"C:\\WORK\\", "x", "C:\\WORK\\x", 'C', {"WORK/x"}},
      // curDir names each directory once: no "." or ".." level stays in it.
      {"C:\\WORK", "..\\up", "C:\\up", 'C', {"up"}},
      {"C:\\WORK", ".\\a\\..\\b\\", "C:\\WORK\\b\\", 'C', {"WORK/b"}},
      {"C:\\WORK", "\\..\\..\\top", "C:\\top", 'C', {"top"}},
  };
  // Actions queued with WhenIdle run once the modal loop inside Open goes idle, so the typing has
  // to be queued before Open is called.
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(std::string(c.cur_dir) + " + " + c.typed);
    curDir = c.cur_dir;
    WhenIdle([&] {
      TypeText(c.typed);
      Type(VK_RETURN);
    });
    EXPECT_EQ(Open(), 1);
    EXPECT_EQ(curDir, c.new_cur_dir);
    for (const char* dir : c.created) EXPECT_TRUE(HostDirExists(c.drive, dir)) << dir;
  }
  EXPECT_TRUE(boxes.shown().empty());
  // A bare "E:" must not become a host directory literally named "E:".
  EXPECT_FALSE(fs::exists(drives.HostPath('E', "E:"))) << "a bare drive creates nothing";
}

TEST_F(CreateDirectoryTest, ARejectedNameShowsItsBoxAndTheDialogStaysAsItWas) {
  // The rejected names include an unknown drive letter, a path through the file afile, a drive
  // part that is not one letter, and a colon inside a name.
  for (const char* typed : {"q:\\x", "afile\\sub", "\\WORK\\afile", "xyz:", "bad:name", "x:", "q:", "::", "1:"}) {
    SCOPED_TRACE(typed);
    ScriptedMessageBox these_boxes;
    curDir = "C:\\WORK";
    WhenIdle([&] {
      TypeText(typed);
      Type(VK_RETURN);
    });
    // This second idle action runs only after the message box has been answered. The entry must
    // still hold the typed text, and then clicking control 4 ends the dialog with 0.
    WhenIdle([&] {
      char entry[256] = {};
      GetDlgItemText(Dialog(), 2, entry, sizeof entry);
      EXPECT_STREQ(entry, typed);
      EXPECT_EQ(WindowText(Dialog()), "Create Directory");
      Click(CentreOf(Dialog(), 4));
    });
    HWND dialog_seen = 0;
    // The responder records the window that was active while the box was up, so the box's owner
    // can be checked against it, and then answers OK.
    these_boxes.SetResponder([&](const ShownMessageBox&) {
      dialog_seen = Dialog();
      return IDOK;
    });
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(curDir, "C:\\WORK");
    ASSERT_EQ(these_boxes.shown().size(), 1u);
    const ShownMessageBox& box = these_boxes.shown()[0];
    EXPECT_EQ(box.text, "This is not a valid directory name.");
    EXPECT_EQ(box.caption, "Invalid directory");
    EXPECT_EQ(box.style, MB_ICONINFORMATION | MB_OK);
    EXPECT_EQ(box.owner, dialog_seen);
    EXPECT_NE(box.owner, 0);
  }
}

// The file services take 79 characters: a longer path is refused whole
// instead of being made cut short.
TEST_F(CreateDirectoryTest, APathOverTheLimitIsRefusedOneAtTheLimitIsMadeWhole) {
  // With 25 'n's the full path is 53 + 1 + 25 = 79 characters, exactly at the limit. With 26 it is
  // 80, and the path is refused.
  const std::string parent = "C:\\" + std::string(50, 'L');  // 53 characters
  const struct {
    std::string typed;
    std::vector<std::string> boxes;
    int result;
  } cases[] = {
      {std::string(26, 'n'), {"Path too long.\r\n" + parent + "\\" + std::string(26, 'n')}, 0},
      {std::string(25, 'n'), {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.size());
    ScriptedMessageBox these_boxes;
    curDir = parent;
    WhenIdle([&] {
      TypeText(c.typed);
      Type(VK_RETURN);
    });
    // Only the refused case leaves the dialog open, so only that case needs a click to end it.
    if (c.result == 0) WhenIdle([&] { Click(CentreOf(Dialog(), 4)); });
    EXPECT_EQ(Open(), c.result);
    std::vector<std::string> texts;
    for (const ShownMessageBox& box : these_boxes.shown()) texts.push_back(box.text);
    EXPECT_EQ(texts, c.boxes);
    EXPECT_EQ(curDir.str(), c.result ? parent + "\\" + c.typed : parent);
    // Only the whole name is ever made, never a shortened one.
    std::vector<std::string> made;
    // substr(3) drops "C:\". The parent may never have been made, so its listing is empty in that
    // case.
    if (fs::exists(drives.HostPath('C', parent.substr(3))))
      for (const auto& entry : fs::directory_iterator(drives.HostPath('C', parent.substr(3))))
        made.push_back(entry.path().filename().string());
    EXPECT_EQ(made, c.result ? std::vector<std::string>{c.typed} : std::vector<std::string>{});
  }
}

TEST_F(CreateDirectoryTest, OpensCentredShowingCurDirLiterallyWithTheFocusInTheEntry) {
  curDir = "C:\\WORK\\R&D";
  WhenIdle([&] {
    HWND dialog = Dialog();
    RECT r;
    GetWindowRect(dialog, &r);
    // The dialog is centred on the screen using integer division of the free space.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2);
    // The '&' must appear as a literal character and not be turned into a mnemonic underline.
    EXPECT_EQ(ItemText(dialog, 1), "Current directory C:\\WORK\\R&D");
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 2));
    EXPECT_EQ(GetClassWord(dialog, GCW_HBRBACKGROUND), hbr);
    TypeText("new");
  });
  WhenIdle([&] {
    Screenshot("create_directory_dialog");
    Click(CentreOf(Dialog(), 4));
  });
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(curDir, "C:\\WORK\\R&D");
  // Cancelling after typing leaves curDir as it was and creates no directory.
  EXPECT_FALSE(HostDirExists('C', "WORK/R&D"));
}

// The line is drawn in whole characters: a path too long for it breaks where
// it reaches the edge, and what does not fit the label's height is left out.
TEST_F(CreateDirectoryTest, ALongCurrentDirectoryShowsOnlyWholeCharacters) {
  const char* cur_dirs[] = {
      "C:\\WORK\\PROJECTS\\ALPHA\\BETA\\GAMMA\\DELTA\\EPSILON",
      "C:\\A_VERY_LONG_NAME_WITHOUT_ANY_BREAK_AT_ALL_IN_IT_WWWWWWWWWWWWWW",
      "C:\\WORK\\PROJECTS\\ALPHA\\BETA\\GAMMA\\DELTA\\EPSILON\\ZETA\\ETA\\THETA\\IOTA\\KAPPA\\MU",
  };
  for (const char* cur_dir : cur_dirs) {
    SCOPED_TRACE(cur_dir);
    curDir = cur_dir;
    WhenIdle([&] {
      HWND label = GetDlgItem(Dialog(), 1);
      RECT r;
      GetClientRect(label, &r);
      HDC hdc = GetDC(label);
      HGDIOBJ font = SelectObject(hdc, static_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0)));
      // One line's height is read from the height of the text extent of "X" in the label's font.
      int line = HIWORD(GetTextExtent(hdc, "X", 1));
      SelectObject(hdc, font);
      auto ink_in = [&](RECT area) {
        int found = 0;
        for (int y = area.top; y < area.bottom; ++y)
          for (int x = area.left; x < area.right; ++x)
            if (GetPixel(hdc, x, y) == RGB(0, 0, 0)) ++found;
        return found;
      };
      EXPECT_GT(ink_in(RECT{0, line, r.right, 2 * line}), 0) << "the path shows on the second line";
      EXPECT_EQ(ink_in(RECT{r.right - 1, 0, r.right, r.bottom}), 0) << "a character cut at the right edge";
      // r.bottom / line * line is the top of the first row that cannot hold a whole line. For
      // example, a label 40 pixels high with 13-pixel lines must have no ink from row 39 down.
      EXPECT_EQ(ink_in(RECT{0, r.bottom / line * line, r.right, r.bottom}), 0) << "a line cut at the bottom";
      ReleaseDC(label, hdc);
      Screenshot("create_directory_long_path");
      Click(CentreOf(Dialog(), 4));
    });
    EXPECT_EQ(Open(), 0);
  }
}

TEST_F(CreateDirectoryTest, EmptyOkAndEscapeDoNothingTheCloseBoxEndsWithZero) {
  curDir = "C:\\WORK";
  // Enter with an empty entry and Escape both leave the dialog open. The close request that
  // follows ends it with 0, and no box is shown.
  WhenIdle([&] { Type(VK_RETURN); });
  WhenIdle([&] { Type(VK_ESCAPE); });
  WhenIdle([&] {
    EXPECT_EQ(WindowText(Dialog()), "Create Directory");
    display->RequestClose();
  });
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(curDir, "C:\\WORK");
  EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
