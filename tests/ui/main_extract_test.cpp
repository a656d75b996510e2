// The Extract command through the real program: a run that ends the program,
// and runs that leave the main dialog as it was.
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/interrupt_guard.h"
#include "platform/win16/kernel/application_error.h"
#include "platform/win16/dialogs/message_box_dialog.h"
#include "platform/win16/user/window_system.h"
#include "tests/extract/encoded_archive.h"
#include "tests/support/self_extractor_file.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog_commands.h"
#include "ui/main_window.h"
#include "ui/progress_dialog.h"
#include "ui/progress_reporting.h"

namespace {

// Each test starts with drive C holding an empty OUT directory that is made current, so a run
// extracts into C:\OUT.
class ExtractCommandTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    drives.AddDrive('C', DriveKind::Fixed, "SYSTEM");
    drives.MakeHostDir('C', "OUT");
    StartIn("C:\\OUT");
  }
  // Three entries, one of them inside a docs subdirectory. Later tests rely on the run writing
  // a.txt before docs\guide.txt, and docs\guide.txt before readme.txt.
  const std::vector<ArchivedFile> files{{"a.txt", "first file\r\n"},
                                        {"docs\\guide.txt", VariedBytes(5000)},
                                        {"readme.txt", "read me\r\n"}};
};

TEST_F(ExtractCommandTest, ASuccessfulRunExtractsEverythingAndEndsTheProgramWithZero) {
  SelfExtractorFile program(drives, EncodedArchive(files));
  WhenIdle([&] { Click(CentreOf(hDlg, kExtractButton)); });
  EXPECT_EQ(RunMainDialog(), 0);
  EXPECT_FALSE(IsWindow(hDlgProgress));
  EXPECT_FALSE(IsWindow(hDlg));
  for (const ArchivedFile& f : files) {
    std::string relative = "OUT/" + f.name;
    // Archive names use backslashes and host paths use slashes, so "docs\guide.txt" is read from
    // "OUT/docs/guide.txt".
    for (char& c : relative) c = c == '\\' ? '/' : c;
    EXPECT_EQ(drives.ReadHostFile('C', relative), f.bytes) << f.name;
  }
  // No message box at all: OUT started empty, so nothing was asked about.
  EXPECT_TRUE(boxes.shown().empty());
  ExpectGdiObjectsAsAtStart();
}

// Each check box toggled alone changes the one option it stands for, seen in
// what the run does: where the file lands, its date, its attributes, and
// whether an existing file is asked about.
TEST_F(ExtractCommandTest, EachCheckBoxToggledAloneSetsItsOwnOption) {
  // One flag per option, worked out from the files after the run, so a whole case compares in one
  // EXPECT_EQ.
  struct Seen {
    bool directory_names, date_restored, attributes_restored, asked;
    bool operator==(const Seen&) const = default;
  };
  const struct {
    const char* what;
    int toggled;  // 0: the defaults as they are
    Seen seen;
  } cases[] = {
      {"defaults", 0, {true, true, true, true}},
      {"Directory Names", kDirectoryNamesBox, {false, true, true, true}},
      {"File Date/time", kDateTimeBox, {true, false, true, true}},
      {"File Attributes", kAttributesBox, {true, true, false, true}},
      {"Overwrite existing", kOverwriteBox, {true, true, true, false}},
  };
  const long double archived_time = 729037.469652778L;  // 13 January 1997, 11:16:18
  SelfExtractorFile program(drives, EncodedArchive({{"sub\\a.txt", "new a", faReadOnly | faArchive, archived_time},
                                                    {"b.txt", "new b"}}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an OUT holding only the old b.txt, so every run meets an existing
    // file.
    std::filesystem::remove_all(drives.HostPath('C', "OUT"));
    drives.WriteHostFile('C', "OUT/b.txt", "old b");
    // Answers the first box with Yes, so where File Exists is asked, b.txt is still overwritten.
    ScriptedMessageBox script({IDYES});
    WhenIdle([&] {
      if (c.toggled) Click(CentreOf(hDlg, c.toggled));
      Click(CentreOf(hDlg, kExtractButton));
    });
    EXPECT_EQ(RunMainDialog(), 0);
    const bool in_sub = std::filesystem::exists(drives.HostPath('C', "OUT/sub/a.txt"));
    const std::string a = drives.HostPath('C', in_sub ? "OUT/sub/a.txt" : "OUT/a.txt");
    struct stat st {};
    ASSERT_EQ(stat(a.c_str(), &st), 0);
    // The archived a.txt is read-only, so the read-only bit on the host shows whether attributes
    // were restored. Asked holds only when the first box shown was File Exists.
    const Seen seen{in_sub, st.st_mtime == DosDateTimeToTime(0x222D5A09),
                    (HostDosAttributes(a).value_or(0) & faReadOnly) != 0,
                    !script.shown().empty() && script.shown()[0].caption == "File Exists"};
    EXPECT_EQ(seen, c.seen);
    // Every case ends with the new b.txt: the asked cases through the scripted Yes, the Overwrite
    // case without a question.
    EXPECT_EQ(drives.ReadHostFile('C', "OUT/b.txt"), "new b");
    // Reset so the next case's RunMainDialog starts with a fresh dialog and its default check
    // boxes.
    ResetWindowSystem();
  }
}

TEST_F(ExtractCommandTest, ARunThatIsCancelledOrCannotReadTheArchiveLeavesTheDialogAsItWas) {
  struct Case {
    const char* name;
    std::string archive;
    const char* expected_caption;
  };
  // An existing a.txt makes the real archive stop at the File Exists question, where the script
  // answers Cancel.
  drives.WriteHostFile('C', "OUT/a.txt", "already here");
  const Case cases[] = {
      {"cancelled at the File Exists question", EncodedArchive(files), "File Exists"},
      {"not an archive", "no archive at all", "Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelfExtractorFile program(drives, c.archive);
    // Cancel answers whichever box comes first: the File Exists question, or the Error box for the
    // text that is not an archive.
    ScriptedMessageBox script({IDCANCEL});
    WhenIdle([&] {
      Click(CentreOf(hDlg, kDateTimeBox));  // unchecks two of the defaults
      Click(CentreOf(hDlg, kAttributesBox));
      Click(CentreOf(hDlg, kExtractButton));
    });
    WhenIdle([&] {
      EXPECT_TRUE(IsWindowEnabled(hDlg));
      EXPECT_FALSE(IsWindow(hDlgProgress));
      // The run must leave the current directory, and the check boxes as the clicks set them,
      // untouched.
      EXPECT_EQ(curDir, "C:\\OUT");
      EXPECT_TRUE(IsChecked(kDirectoryNamesBox));
      EXPECT_FALSE(IsChecked(kDateTimeBox));
      EXPECT_FALSE(IsChecked(kAttributesBox));
      EXPECT_FALSE(IsChecked(kOverwriteBox));
      Type(VK_ESCAPE);
    });
    EXPECT_EQ(RunMainDialog(), 0);
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown()[0].caption, c.expected_caption);
    // Nothing was written: the cancelled a.txt keeps its old text, and readme.txt, which comes
    // after it, never appears.
    EXPECT_EQ(drives.ReadHostFile('C', "OUT/a.txt"), "already here");
    EXPECT_FALSE(std::filesystem::exists(drives.HostPath('C', "OUT/readme.txt")));
    ResetWindowSystem();
  }
}

}  // namespace

namespace {

// A file where the archive needs a directory fails that entry: its box, the
// run stops, and the dialog stays for another try.
TEST_F(ExtractCommandTest, AFileInTheWayOfADirectoryFailsTheEntryAndTheDialogStays) {
  // A plain file named docs sits where guide.txt needs a directory.
  drives.WriteHostFile('C', "OUT/docs", "a file, not a directory");
  SelfExtractorFile program(drives, EncodedArchive(files));
  WhenIdle([&] { Click(CentreOf(hDlg, kExtractButton)); });
  WhenIdle([&] {
    EXPECT_TRUE(IsWindowEnabled(hDlg));
    EXPECT_FALSE(IsWindow(hDlgProgress));
    Type(VK_ESCAPE);
  });
  EXPECT_EQ(RunProgram(RunMainDialog), 0);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].caption, "Error");
  EXPECT_EQ(boxes.shown()[0].text, "Error writing file.\r\nC:\\OUT\\docs\\guide.txt");
  // a.txt, which comes before the failing entry, is complete. The blocking file is untouched, and
  // readme.txt, after the failing entry, is never reached.
  EXPECT_EQ(drives.ReadHostFile('C', "OUT/a.txt"), files[0].bytes);
  EXPECT_EQ(drives.ReadHostFile('C', "OUT/docs"), "a file, not a directory");
  EXPECT_FALSE(std::filesystem::exists(drives.HostPath('C', "OUT/readme.txt")));
  ExpectGdiObjectsAsAtStart();
}

TEST_F(ExtractCommandTest, AnExceptionOutOfTheRunEndsTheProgramThroughTheApplicationErrorBox) {
  // The heap gives out as the run begins: only the end of the program is left.
  SelfExtractorFile program(drives, EncodedArchive(files));
  InstallMessageBoxDialog();
  WhenIdle([&] {
    SetHeapFailureCountdown(1);
    Click(CentreOf(hDlg, kExtractButton));
  });
  WhenIdle([&] {
    SetHeapFailureCountdown(0);
    HWND box = GetActiveWindow();
    EXPECT_EQ(WindowText(box), "Application Error");
    Screenshot("application_error");
    Type(VK_RETURN);
  });
  // Unlike the other endings here, this one gives exit code 1.
  EXPECT_EQ(RunProgram(RunMainDialog), 1);
  // The failure came before any entry was written.
  EXPECT_FALSE(std::filesystem::exists(drives.HostPath('C', "OUT/a.txt")));
  ExpectGdiObjectsAsAtStart();
}

}  // namespace

namespace {

// A signal, or the display lost, while an entry is written: the program ends
// as asked only once the run has removed that entry; the one finished stays.
TEST_F(ExtractCommandTest, AnEndAskedForDuringARunLeavesNoEntryCutShort) {
  const struct {
    const char* what;
    std::function<void()> ask;
    std::function<bool(int)> ended;
    // A regular expression matched against standard error; an empty one accepts any output.
    const char* said;  // on standard error
  } cases[] = {
      {"SIGTERM", [] { raise(SIGTERM); }, ::testing::KilledBySignal(SIGTERM), ""},
      {"SIGHUP", [] { raise(SIGHUP); }, ::testing::KilledBySignal(SIGHUP), ""},
      {"SIGINT", [] { raise(SIGINT); }, ::testing::KilledBySignal(SIGINT), ""},
      {"display lost", [] { EndProgram("The connection to the X display was lost.", 1); },
       ::testing::ExitedWithCode(1), "^The connection to the X display was lost.\n$"},
  };
  // The end is asked for on the fifth progress report for BIG.DAT, part of the way into its 4 <<
  // 20 bytes.
  constexpr int kBlocksIntoBig = 5;
  SelfExtractorFile program(drives, EncodedArchive({{"A.TXT", "alpha"}, {"BIG.DAT", VariedBytes(4 << 20)}}));
  const std::string big = drives.HostPath('C', "OUT/BIG.DAT");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A.TXT is removed before each case, so the check after the exit proves that this case's run
    // wrote it.
    std::filesystem::remove(drives.HostPath('C', "OUT/A.TXT"));
    const auto run = [&] {
      int blocks = 0;
      // Wraps the real Progress: it counts only the reports for BIG.DAT and acts before passing
      // each report on.
      ProgressReporter = [&](const ShortString& name, int32_t file_written, int32_t file_bytes,
                             int32_t total_written, int32_t total_bytes, bool& cancel) {
        if (name.view().ends_with("BIG.DAT") && ++blocks == kBlocksIntoBig) {
          // Not under way yet, the test would prove nothing: it fails with this code.
          if (std::filesystem::file_size(big) == 0) std::_Exit(3);
          c.ask();
        }
        Progress(name, file_written, file_bytes, total_written, total_bytes, cancel);
      };
      WhenIdle([&] { Click(CentreOf(hDlg, kExtractButton)); });
      RunMainDialog();
    };
    // EXPECT_EXIT runs the whole run in a child process; afterwards only the files it left are
    // checked here.
    EXPECT_EXIT(run(), c.ended, c.said);
    EXPECT_EQ(drives.ReadHostFile('C', "OUT/A.TXT"), "alpha");
    EXPECT_FALSE(std::filesystem::exists(big)) << "the entry under way was left";
  }
}

}  // namespace
