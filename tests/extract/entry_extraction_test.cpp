// Entry extraction: target paths, the options, existing targets and the
// "File Exists" question, failures that leave the run as exceptions or stop it.
#include "extract/entry_extraction.h"

#include <sys/stat.h>

#include <ctime>

#include "archive/string_list.h"
#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "platform/runtime/exceptions.h"
#include "platform/win16/constants.h"
#include "tests/extract/extraction_fixture.h"

namespace {

namespace fs = std::filesystem;

// DOS date-time of the default ArchivedFile timestamp, which DateTimeValue(1997, 1, 13, 11, 16,
// 18) also gives; a restored date is compared as DosDateTimeToTime of this value.
constexpr uint32_t kArchivedDosTime = 0x222D5A09;  // 13 January 1997, 11:16:18

// The stat result is not checked: a missing file leaves the zeroed st_mtime of 0, which fails any
// EXPECT_GE against the current time.
time_t ModificationTime(const std::string& host_path) {
  struct stat st {};
  stat(host_path.c_str(), &st);
  return st.st_mtime;
}

// One backslash is added unless the path is empty or already ends with one, so a bare "C:" becomes
// "C:\" and a trailing double backslash stays as it is.
TEST(AppendSlashTest, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"C:", "C:\\"}, {"C:\\", "C:\\"}, {"C:\\OUT", "C:\\OUT\\"}, {"OUT\\\\", "OUT\\\\"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(AppendSlash(in), out) << in;
}

// TargetPath only computes the target; MakePath returns the same string and must also have created
// the host directories that target needs, so each row checks both.
TEST(MakePathTest, TargetsAndTheDirectoriesTheyNeed) {
  TempDriveTable drives;
  drives.AddDrive('C');
  const struct {
    const char* dir;
    const char* name;
    bool use_dirs;
    const char* target;
    const char* made;  // host directory that must exist afterwards, or ""
  } cases[] = {
      {"C:\\OUT", "DOCS\\A.TXT", true, "C:\\OUT\\DOCS\\A.TXT", "OUT/DOCS"},
      {"C:\\OUT", "DOCS\\A.TXT", false, "C:\\OUT\\A.TXT", "OUT"},
      {"C:\\", "A.TXT", true, "C:\\A.TXT", ""},
      {"C:\\OUT2\\", "\\DOCS\\A.TXT", true, "C:\\OUT2\\DOCS\\A.TXT", "OUT2/DOCS"},
      {"C:\\OUT4", "D:A.TXT", false, "C:\\OUT4\\A.TXT", "OUT4"},
      {"C:\\OUT5", "A\\B\\C\\D.TXT", true, "C:\\OUT5\\A\\B\\C\\D.TXT", "OUT5/A/B/C"},
      {"C:", "A.TXT", false, "C:\\A.TXT", ""},
  };
  // A leading backslash in the name does not double the separator ("C:\OUT2\" + "\DOCS\A.TXT").
  // Without directories, the drive and directory parts of the name are dropped, so "D:A.TXT" lands
  // as C:\OUT4\A.TXT.
  for (const auto& c : cases) {
    EXPECT_EQ(TargetPath(c.dir, c.name, c.use_dirs), c.target) << c.dir << " + " << c.name;
    EXPECT_EQ(MakePath(c.dir, c.name, c.use_dirs), c.target) << c.dir << " + " << c.name;
    // made is relative to the drive's host root with host separators ("OUT/DOCS" for C:\OUT\DOCS);
    // an empty made means no directory needs checking.
    if (*c.made) {
      EXPECT_TRUE(fs::is_directory(drives.HostPath('C', c.made))) << c.made;
    }
  }
}

class EntryExtraction : public ExtractionTest {};

// Each of the eight masks is one combination of the three flags: bit 0 use_directories, bit 1
// restore_date, bit 2 restore_attributes. For example, mask 5 keeps directories and attributes but
// leaves the time of extraction.
TEST_F(EntryExtraction, OptionsDecideNamesDatesAndAttributes) {
  const long double old_time = DateTimeValue(1997, 1, 13, 11, 16, 18);
  for (int mask = 0; mask < 8; ++mask) {
    SCOPED_TRACE(mask);
    ExtractOptions options;
    options.directory = "C:\\OUT";
    options.use_directories = mask & 1;
    options.restore_date = mask & 2;
    options.restore_attributes = mask & 4;
    // OUT is cleared each round, so no file from the previous combination meets the new run as an
    // existing target.
    fs::remove_all(HostPath("OUT"));
    MakeArchive({{"DOCS\\A.TXT", "alpha", faReadOnly | faArchive, old_time}, {"B.TXT", "beta", faHidden}});
    // Taken before the run: a file whose date is not restored gets its time of creation, which
    // cannot be earlier than this.
    const time_t before = std::time(nullptr);
    ASSERT_TRUE(Extract(options));
    const std::string a = options.use_directories ? "OUT/DOCS/A.TXT" : "OUT/A.TXT";
    EXPECT_EQ(Read(a), "alpha");
    EXPECT_EQ(Read("OUT/B.TXT"), "beta");
    EXPECT_EQ(Exists("OUT/DOCS"), options.use_directories);
    if (options.restore_date) {
      EXPECT_EQ(ModificationTime(HostPath(a)), DosDateTimeToTime(kArchivedDosTime));
    } else {
      EXPECT_GE(ModificationTime(HostPath(a)), before);
    }
    // Without restore_attributes, both files report no DOS attributes at all, not even the archive
    // bit.
    EXPECT_EQ(HostDosAttributes(HostPath(a)), options.restore_attributes ? faReadOnly | faArchive : 0);
    EXPECT_EQ(HostDosAttributes(HostPath("OUT/B.TXT")), options.restore_attributes ? faHidden : 0);
    fs::permissions(HostPath(a), fs::perms::owner_write, fs::perm_options::add);
  }
  // Every round started from an empty OUT, so none of the eight runs may have shown a box.
  EXPECT_TRUE(boxes_.shown().empty());
}

// 1 June 1979 and 1 January 2100 lie outside the dates the run restores, so those files keep the
// time they were made. A time late on 31 December 2099 is still restored exactly.
TEST_F(EntryExtraction, OutOfRangeDateLeavesTheCreationTime) {
  MakeArchive({{"OLD.TXT", "x", 0x20, DateTimeValue(1979, 6, 1)}, {"NEW.TXT", "y", 0x20, DateTimeValue(2100, 1, 1)},
               {"LAST.TXT", "z", 0x20, DateTimeValue(2099, 12, 31, 23, 59, 58)}});
  const time_t before = std::time(nullptr);
  ASSERT_TRUE(Extract());
  EXPECT_GE(ModificationTime(HostPath("OUT/OLD.TXT")), before);
  EXPECT_GE(ModificationTime(HostPath("OUT/NEW.TXT")), before);
  EXPECT_EQ(ModificationTime(HostPath("OUT/LAST.TXT")), DosDateTimeToTime(0xEF9FBF7D));
}

TEST_F(EntryExtraction, FileExistsQuestionAnswers) {
  const struct {
    const char* what;
    std::vector<int> answers;
    bool result;
    const char* a;  // contents afterwards ("" for absent)
    const char* b;
    const char* c;
    size_t boxes;
  } cases[] = {
      {"yes, yes", {IDYES, IDYES}, true, "new a", "new b", "new c", 2},
      {"no, yes", {IDNO, IDYES}, true, "old a", "new b", "new c", 2},
      {"cancel", {IDCANCEL}, false, "old a", "old b", "", 1},
      {"box failed, then no", {0, IDNO}, true, "new a", "old b", "new c", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HostPath("OUT"));
    Write("OUT/A.TXT", "old a");
    Write("OUT/B.TXT", "old b");
    MakeArchive({{"A.TXT", "new a"}, {"B.TXT", "new b"}, {"C.TXT", "new c"}});
    ScriptedMessageBox boxes(c.answers);
    EXPECT_EQ(Extract(), c.result);
    EXPECT_EQ(Read("OUT/A.TXT"), c.a);
    EXPECT_EQ(Read("OUT/B.TXT"), c.b);
    EXPECT_EQ(Exists("OUT/C.TXT"), *c.c != '\0');
    if (*c.c) {
      EXPECT_EQ(Read("OUT/C.TXT"), c.c);
    }
    ASSERT_EQ(boxes.shown().size(), c.boxes);
    EXPECT_EQ(boxes.shown()[0].owner, 0);
    EXPECT_EQ(boxes.shown()[0].text, "C:\\OUT\\A.TXT exists. Overwrite?");
    EXPECT_EQ(boxes.shown()[0].caption, "File Exists");
    // Every question has owner 0 and this style, and its text names the full target path.
    EXPECT_EQ(boxes.shown()[0].style, 0x23u);
    EXPECT_FALSE(FCancel);  // never leaks into the next run
  }
}

// Answering no for A.TXT skips its data unread. FGrandTotal counts only bytes actually read, so it
// equals B.TXT's compressed size alone, while FTotalBytes, which a whole run reaches, exceeds it
// by more than 1000.
TEST_F(EntryExtraction, SkippedEntryReadsNoneOfItsData) {
  Write("OUT/A.TXT", "old");
  const std::string big = VariedBytes(50000);
  MakeArchive({{"A.TXT", big}, {"B.TXT", "b"}});
  boxes_.Answer(IDNO);
  ASSERT_TRUE(Extract());
  const int32_t b_compressed = static_cast<int32_t>(codec::EncodeBytes({reinterpret_cast<const uint8_t*>("b"), 1}).size());
  EXPECT_EQ(FGrandTotal, b_compressed);
  EXPECT_GT(FTotalBytes, FGrandTotal + 1000);
}

// A read-only target is replaced without a box when overwrite is set, and after one IDYES
// otherwise. Either way the new file carries only faArchive, from the entry's attributes 0x20.
TEST_F(EntryExtraction, ReadOnlyTargetIsReplacedWithOverwriteAndAskedAboutWithout) {
  for (bool overwrite : {true, false}) {
    SCOPED_TRACE(overwrite);
    Write("OUT/RO.TXT", "old");
    ASSERT_TRUE(SetHostDosAttributes(HostPath("OUT/RO.TXT"), faReadOnly));
    MakeArchive({{"RO.TXT", "new", 0x20}});
    ScriptedMessageBox boxes({IDYES});
    ExtractOptions options;
    options.overwrite = overwrite;
    EXPECT_TRUE(Extract(options));
    EXPECT_EQ(Read("OUT/RO.TXT"), "new");
    EXPECT_EQ(HostDosAttributes(HostPath("OUT/RO.TXT")), faArchive);
    EXPECT_EQ(boxes.shown().size(), overwrite ? 0u : 1u);
  }
}

// Hidden and system files, dot names among them, are seen like any other:
// asked about, or replaced with Overwrite existing; never replaced unasked,
// and a re-extraction does not stop at them.
TEST_F(EntryExtraction, HiddenAndSystemTargetsAreAskedAboutLikeAnyOther) {
  const struct {
    const char* host_name;
    const char* entry;
    uint16_t attributes;
  } targets[] = {{"H.TXT", "H.TXT", faHidden},
                 {"S.TXT", "S.TXT", faSysFile},
                 {".env", ".env", 0},
                 {".gitignore", ".GITIGNORE", faHidden | faSysFile | faReadOnly}};
  // With overwrite the answer is 0 and no answer is scripted, so the count check below fails if
  // any question is asked.
  const struct {
    bool overwrite;
    int answer;  // 0: no question may be asked
    const char* contents_after;
  } ways[] = {{false, IDNO, "old"}, {false, IDYES, "new"}, {true, 0, "new"}};
  for (const auto& target : targets) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(target.host_name) + (way.overwrite ? " overwrite" : " asked"));
      Write(std::string("OUT/") + target.host_name, "old");
      ASSERT_TRUE(SetHostDosAttributes(HostPath(std::string("OUT/") + target.host_name), target.attributes));
      MakeArchive({{target.entry, "new"}, {"NEXT.TXT", "next"}});
      ScriptedMessageBox boxes(way.answer ? std::vector<int>{way.answer} : std::vector<int>{});
      ExtractOptions options;
      options.overwrite = way.overwrite;
      EXPECT_TRUE(Extract(options));
      // A replaced file is made anew under the archive's spelling of the name.
      const bool replaced = std::string(way.contents_after) == "new";
      EXPECT_EQ(Read(std::string("OUT/") + (replaced ? target.entry : target.host_name)), way.contents_after);
      EXPECT_EQ(Read("OUT/NEXT.TXT"), "next");
      ASSERT_EQ(boxes.shown().size(), way.answer ? 1u : 0u);
      if (way.answer) {
        EXPECT_EQ(boxes.shown()[0].text, std::string("C:\\OUT\\") + target.entry + " exists. Overwrite?");
      }
      // OUT is cleared with its hidden, system and read-only files, so the next pairing meets a
      // fresh target.
      std::filesystem::remove_all(HostPath("OUT"));
    }
  }
}

// Without directories both entries target C:\OUT\A.TXT, so the second meets the file the first
// just wrote and asks. IDNO keeps "first".
TEST_F(EntryExtraction, SameNameWithoutDirectoriesMeetsTheFirstFile) {
  MakeArchive({{"ONE\\A.TXT", "first"}, {"TWO\\A.TXT", "second"}});
  boxes_.Answer(IDNO);
  ExtractOptions options;
  options.use_directories = false;
  ASSERT_TRUE(Extract(options));
  EXPECT_EQ(Read("OUT/A.TXT"), "first");
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "C:\\OUT\\A.TXT exists. Overwrite?");
}

// One directory line goes straight into the string list for entry 0. A field that does not convert
// raises EConvertError quoting its text. The third line lacks its last field and fails on the
// empty text. OUT never exists afterwards, so the fields are converted before any directory is
// made.
TEST_F(EntryExtraction, UnconvertibleFieldRaisesBeforeAnythingIsCreated) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"DIR\\A.TXT\tx\t1\t32\t729037\t0", "'x' is not a valid integer value"},
      {"DIR\\A.TXT\t1\t1\t32\t7x\t0", "'7x' is not a valid floating point value"},
      {"DIR\\A.TXT\t1\t1\t32\t729037", "'' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    // StrInitStrings and StrEndStrings bracket each case, so the list holds only this line, and
    // the end also runs after the catch.
    StrInitStrings();
    StrAddString(c.line);
    try {
      DecompressFileNumber(0, "C:\\OUT", true, false, true, true);
      ADD_FAILURE() << c.line;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    StrEndStrings();
    EXPECT_FALSE(Exists("OUT")) << c.line;
  }
}

// A file where an entry needs a directory, the user's or one the archive made
// itself, fails that entry with its box; the run stops and nothing raises.
TEST_F(EntryExtraction, AFileWhereADirectoryIsNeededFailsTheEntry) {
  // A file stands where a directory is needed: either the user's OUT/FILE from before the run, or
  // entry "A" written earlier in the same run and then needed as the directory of "A\B". Either
  // way FIRST.TXT stays, NEXT.TXT is never made, and one box names the target that failed.
  const struct {
    const char* what;
    const char* users_file;
    std::vector<ArchivedFile> files;
    const char* path;
  } cases[] = {
      {"the user's file", "OUT/FILE", {{"FIRST.TXT", "1"}, {"FILE\\A.TXT", "a"}, {"NEXT.TXT", "n"}},
       "C:\\OUT\\FILE\\A.TXT"},
      {"an earlier entry", "", {{"FIRST.TXT", "1"}, {"A", "a"}, {"A\\B", "b"}, {"NEXT.TXT", "n"}}, "C:\\OUT\\A\\B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HostPath("OUT"));
    if (*c.users_file) Write(c.users_file, "a file where a directory should go");
    MakeArchive(c.files);
    // A fresh local recorder per case, so only this run's boxes are counted.
    ScriptedMessageBox boxes;
    EXPECT_FALSE(Extract());
    EXPECT_EQ(Read("OUT/FIRST.TXT"), "1");
    EXPECT_FALSE(Exists("OUT/NEXT.TXT"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, std::string("Error writing file.\r\n") + c.path);
    EXPECT_EQ(boxes.shown()[0].caption, "Error");
    EXPECT_EQ(StrGetCount(), 0);  // the run released its list
  }
}

}  // namespace
