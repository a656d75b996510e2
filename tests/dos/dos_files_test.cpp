/*
 * Exercises the DOS file layer against real host files on a temporary drive C: name handling
 * (cutting, case, ANSI and UTF-8, relative paths), attributes, date stamps, create, open, delete,
 * and reads and seeks through a handle. Each check compares a Dos call's result with what the host
 * file system then holds, read back through stat or the drive table, or with a computed
 * expectation such as mktime's result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_handles.h"
#include "tests/support/temp_drive_table.h"

namespace {

class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override { drives_.AddDrive('C'); }
  // Reads a file's host contents by its path relative to drive C.
  std::string Read(std::string_view relative) const { return drives_.ReadHostFile('C', relative); }
  TempDriveTable drives_;
};

}  // namespace

TEST_F(DosFiles, NamesReachTheFileSystemCutTo79Characters) {
  std::string name = "C:\\" + std::string(90, 'a');  // 93 characters
  int16_t handle = DosCreate(name);
  ASSERT_GE(handle, 0);
  DosClose(handle);
  struct stat st;
  // The 93-character name reached the host cut to 79 characters, so the drive prefix leaves 76
  // letters; an 85-letter lookup cuts to the same name.
  EXPECT_EQ(stat(drives_.HostPath('C', std::string(76, 'a')).c_str(), &st), 0);
  EXPECT_NE(stat(drives_.HostPath('C', std::string(90, 'a')).c_str(), &st), 0);
  EXPECT_TRUE(DosFileExists("C:\\" + std::string(85, 'a')));  // found under the same cut name
}

TEST_F(DosFiles, NamesAreFoundWithoutRegardToCaseComponentByComponent) {
  drives_.WriteHostFile('C', "Games/Doom/ReadMe.Txt", "hello");
  // Each component is matched on its own, so the file is not found one directory too high.
  EXPECT_TRUE(DosFileExists("C:\\GAMES\\DOOM\\README.TXT"));
  EXPECT_TRUE(DosFileExists("c:\\games\\doom\\readme.txt"));
  EXPECT_FALSE(DosFileExists("C:\\GAMES\\README.TXT"));
  int16_t handle = DosOpen("C:\\gAmEs\\DOOM\\readme.TXT", 0x40);
  ASSERT_GE(handle, 0);
  char buffer[8] = {};
  EXPECT_EQ(DosRead(handle, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "hello");
  EXPECT_EQ(DosClose(handle), 0);
}

TEST_F(DosFiles, NamesConvertBetweenAnsiAndTheHostsUtf8) {
  int16_t handle = DosCreate("C:\\\xC4RGER.TXT");  // ÄRGER.TXT in ANSI
  ASSERT_GE(handle, 0);
  DosClose(handle);
  struct stat st;
  // The ANSI byte is stored on the host as its two-byte UTF-8 form, and a lower-case ANSI name
  // still finds it.
  EXPECT_EQ(stat(drives_.HostPath('C', "\xC3\x84RGER.TXT").c_str(), &st), 0);
  EXPECT_TRUE(DosFileExists("C:\\\xE4rger.txt"));  // ärger.txt, other case
}

TEST_F(DosFiles, RelativeNamesUseTheCurrentDirectoryAndDotDot) {
  drives_.WriteHostFile('C', "A/B/F.TXT", "x");
  // The drive's current directory is set directly, without a leading backslash.
  Drives().Find('C')->current_dir = "A\\B";
  EXPECT_TRUE(DosFileExists("F.TXT"));
  EXPECT_TRUE(DosFileExists("C:F.TXT"));
  // '.' is dropped and '..' climbs one level, so this path lands back in A\B.
  EXPECT_TRUE(DosFileExists("..\\B\\.\\F.TXT"));
  EXPECT_TRUE(DosFileExists("\\A\\B\\F.TXT"));
  EXPECT_FALSE(DosFileExists("\\F.TXT"));
  EXPECT_TRUE(DosFileExists("\\..\\..\\A\\B\\F.TXT")) << "'..' stops at the root";
}

// Every file counts, hidden and system ones too, so that a re-extraction asks
// about them instead of failing on them; directories do not.
TEST_F(DosFiles, ExistenceTestSeesEveryFileButNoDirectory) {
  drives_.WriteHostFile('C', "PLAIN.TXT", "");
  drives_.WriteHostFile('C', "RO.TXT", "");
  drives_.WriteHostFile('C', ".dotted", "");
  drives_.WriteHostFile('C', "HIDDEN.TXT", "");
  drives_.WriteHostFile('C', "SYSTEM.TXT", "");
  drives_.MakeHostDir('C', "DIR");
  ASSERT_EQ(DosSetAttributes("C:\\RO.TXT", faReadOnly | faArchive), 0);
  ASSERT_EQ(DosSetAttributes("C:\\HIDDEN.TXT", faHidden), 0);
  ASSERT_EQ(DosSetAttributes("C:\\SYSTEM.TXT", faSysFile), 0);
  struct Case {
    const char* name;
    bool exists;
  } cases[] = {{"C:\\PLAIN.TXT", true},  {"C:\\RO.TXT", true},     {"C:\\.DOTTED", true},
               {"C:\\HIDDEN.TXT", true}, {"C:\\SYSTEM.TXT", true}, {"C:\\DIR", false},
               {"C:\\MISSING.TXT", false}, {"Q:\\PLAIN.TXT", false}};
  // Q has no drive in the table, so the lookup reports false instead of raising.
  for (const auto& c : cases) EXPECT_EQ(DosFileExists(c.name), c.exists) << c.name;
}

TEST_F(DosFiles, AttributesRoundTrip) {
  drives_.WriteHostFile('C', "F.TXT", "");
  // The trailing 0 clears every bit again, so the file has no attributes for the checks after the
  // loop.
  const int cases[] = {0, faReadOnly, faHidden, faSysFile, faArchive, faReadOnly | faHidden | faSysFile | faArchive, 0};
  for (int attributes : cases) {
    ASSERT_EQ(DosSetAttributes("C:\\F.TXT", attributes), 0);
    EXPECT_EQ(DosGetAttributes("C:\\F.TXT"), attributes);
  }
  // Read-only is the absence of write permission, visible to the host too.
  DosSetAttributes("C:\\F.TXT", faReadOnly);
  struct stat st;
  stat(drives_.HostPath('C', "F.TXT").c_str(), &st);
  // With read-only set, no write bit remains for owner, group or others; clearing it gives the
  // owner write permission back.
  EXPECT_EQ(st.st_mode & 0222, 0u);
  DosSetAttributes("C:\\F.TXT", 0);
  stat(drives_.HostPath('C', "F.TXT").c_str(), &st);
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
  drives_.MakeHostDir('C', "SUB");
  EXPECT_EQ(DosGetAttributes("C:\\SUB"), faDirectory);
  // A missing file gives a negative result instead of an attribute set.
  EXPECT_LT(DosGetAttributes("C:\\NONE"), 0);
}

TEST_F(DosFiles, DateAndTimeRoundTripInLocalTime) {
  int16_t handle = DosCreate("C:\\DATED.TXT");
  ASSERT_GE(handle, 0);
  // 13 January 1997, 11:16:18: date (17 << 9 | 1 << 5 | 13), time (11 << 11 | 16 << 5 | 9).
  const uint32_t stamp = (17u << 9 | 1u << 5 | 13u) << 16 | (11u << 11 | 16u << 5 | 9u);
  EXPECT_EQ(DosSetDateTime(handle, stamp), 0);
  uint32_t back = 0;
  EXPECT_EQ(DosGetDateTime(handle, back), 0);
  EXPECT_EQ(back, stamp);
  DosClose(handle);
  struct stat st;
  stat(drives_.HostPath('C', "DATED.TXT").c_str(), &st);
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  // Seconds are stored in two-second units, so field 9 reads back as 18 seconds, and year field 17
  // counts from 1980 to 1997, which tm_year holds as 97.
  EXPECT_EQ(local.tm_year, 97);
  EXPECT_EQ(local.tm_hour, 11);
  EXPECT_EQ(local.tm_sec, 18);
}

TEST(DosDateTime, RejectsDatesDosCannotHoldAndClampsTimesOutsideItsRange) {
  EXPECT_FALSE(DosDateTimeToTime(0).has_value());                          // month 0
  EXPECT_FALSE(DosDateTimeToTime((17u << 9 | 2u << 5 | 30u) << 16).has_value());  // 30 February
  // A time before 1980 is raised to year field 0, month 1, day 1, midnight, not rejected.
  EXPECT_EQ(TimeToDosDateTime(0), (1u << 5 | 1u) << 16);                  // 1970 -> 1 Jan 1980
}

// The moment a DOS stamp names is the one the C library's mktime finds for
// that local time, also in the hours a change to or from summer time makes
// ambiguous or skips, in zones with and without such changes.
TEST(DosDateTime, NamesTheMomentMktimeFindsForTheLocalTime) {
  // TZ is copied before it changes and restored at the end, so later tests see the zone they
  // started with.
  const char* saved = std::getenv("TZ");
  const std::string kept = saved ? saved : "";
  // Decodes the stamp's fields into a tm and, with tm_isdst set to -1, lets mktime choose summer
  // or standard time.
  auto mktime_of = [](uint32_t stamp) {
    const uint32_t date = stamp >> 16, time = stamp & 0xFFFF;
    std::tm tm{};
    tm.tm_year = static_cast<int>(date >> 9) + 80;
    tm.tm_mon = static_cast<int>(date >> 5 & 0x0F) - 1;
    tm.tm_mday = static_cast<int>(date & 0x1F);
    tm.tm_hour = static_cast<int>(time >> 11);
    tm.tm_min = static_cast<int>(time >> 5 & 0x3F);
    tm.tm_sec = static_cast<int>(time & 0x1F) * 2;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
  };
  auto stamp_of = [](int year, int month, int day, int hour, int minute) {
    return static_cast<uint32_t>((year - 1980) << 9 | month << 5 | day) << 16 |
           static_cast<uint32_t>(hour << 11 | minute << 5);
  };
  for (const char* zone : {"UTC0", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata"}) {
    SCOPED_TRACE(zone);
    setenv("TZ", zone, 1);
    tzset();
    std::vector<uint32_t> stamps;
    // Every minute of the days summer time began and ended in 2021, north and south.
    for (auto [month, day] : {std::pair{3, 14}, {3, 28}, {4, 4}, {10, 3}, {10, 31}, {11, 7}})
      for (int minute = 0; minute < 24 * 60; ++minute) stamps.push_back(stamp_of(2021, month, day, minute / 60, minute % 60));
    // And a sweep over the whole range DOS holds.
    for (int year = 1980; year <= 2107; year += 3)
      for (int month = 1; month <= 12; ++month) stamps.push_back(stamp_of(year, month, 1 + year % 28, year % 24, month * 4));
    // Counts stamps that the layer rejects or maps to another moment than mktime does; in the
    // sweep, day 1 + year % 28 is at most 28, so every date exists.
    int differing = 0;
    for (uint32_t stamp : stamps) {
      auto ours = DosDateTimeToTime(stamp);
      differing += !ours || *ours != mktime_of(stamp);
    }
    EXPECT_EQ(differing, 0);
  }
  if (saved) setenv("TZ", kept.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(DosFiles, CreateTruncatesButRefusesProtectedFilesAndDirectories) {
  drives_.WriteHostFile('C', "OLD.TXT", "old contents");
  // The archive bit is set first, to show that creating over the file clears it.
  DosSetAttributes("C:\\OLD.TXT", faArchive);
  int16_t handle = DosCreate("C:\\OLD.TXT");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(DosWrite(handle, "new", 3), 3);
  DosClose(handle);
  EXPECT_EQ(Read("OLD.TXT"), "new");
  EXPECT_EQ(DosGetAttributes("C:\\OLD.TXT"), 0) << "a created file has normal attributes";

  drives_.WriteHostFile('C', "RO.TXT", "keep");
  drives_.WriteHostFile('C', "H.TXT", "keep");
  drives_.WriteHostFile('C', "S.TXT", "keep");
  // A name that begins with a dot is refused like the hidden file, and so is the directory; none
  // of the refused files is truncated.
  drives_.WriteHostFile('C', ".dot", "keep");
  drives_.MakeHostDir('C', "DIR");
  DosSetAttributes("C:\\RO.TXT", faReadOnly);
  DosSetAttributes("C:\\H.TXT", faHidden);
  DosSetAttributes("C:\\S.TXT", faSysFile);
  for (const char* name : {"C:\\RO.TXT", "C:\\H.TXT", "C:\\S.TXT", "C:\\.DOT", "C:\\DIR"}) {
    EXPECT_LT(DosCreate(name), 0) << name;
  }
  for (const char* name : {"RO.TXT", "H.TXT", "S.TXT", ".dot"}) EXPECT_EQ(Read(name), "keep") << name;
  // A missing parent directory is a failure, not a chain of new directories.
  EXPECT_LT(DosCreate("C:\\NO\\SUCH\\DIR.TXT"), 0);
}

TEST_F(DosFiles, OpenModesAndFailuresAreResultsNeverExceptions) {
  drives_.WriteHostFile('C', "F.TXT", "abcdef");
  // A handle opened with mode 0x40 only reads and one with 0x41 writes; seek origin 0 counts from
  // the start, 1 from the current position and 2 from the end, here of a 6-byte file.
  int16_t reader = DosOpen("C:\\F.TXT", 0x40);
  ASSERT_GE(reader, 0);
  EXPECT_LT(DosWrite(reader, "x", 1), 0);
  EXPECT_EQ(DosSeek(reader, 2, 0), 2);
  char c = 0;
  EXPECT_EQ(DosRead(reader, &c, 1), 1);
  EXPECT_EQ(c, 'c');
  EXPECT_EQ(DosSeek(reader, -1, 1), 2);
  EXPECT_EQ(DosSeek(reader, 0, 2), 6);
  EXPECT_EQ(DosRead(reader, &c, 1), 0);
  DosClose(reader);

  int16_t writer = DosOpen("C:\\F.TXT", 0x41);
  ASSERT_GE(writer, 0);
  EXPECT_EQ(DosWrite(writer, "XY", 2), 2);
  DosClose(writer);
  // Writing through an opened file overwrites in place without truncating, so only the first two
  // bytes change.
  EXPECT_EQ(Read("F.TXT"), "XYcdef");

  DosSetAttributes("C:\\F.TXT", faReadOnly);
  EXPECT_LT(DosOpen("C:\\F.TXT", 0x41), 0) << "writing a read-only file";
  EXPECT_LT(DosOpen("C:\\MISSING", 0x40), 0);
  drives_.MakeHostDir('C', "DIR");
  EXPECT_LT(DosOpen("C:\\DIR", 0x40), 0);
  EXPECT_LT(DosOpen("Z:\\F.TXT", 0x40), 0);
}

TEST_F(DosFiles, DeleteRemovesOrdinaryFilesOnly) {
  drives_.WriteHostFile('C', "GONE.TXT", "");
  drives_.WriteHostFile('C', "RO.TXT", "");
  DosSetAttributes("C:\\RO.TXT", faReadOnly);
  // Deleting goes by name without regard to case; a read-only file stays, and a second delete of
  // the same name fails.
  EXPECT_EQ(DosDelete("C:\\gone.txt"), 0);
  EXPECT_FALSE(DosFileExists("C:\\GONE.TXT"));
  EXPECT_NE(DosDelete("C:\\RO.TXT"), 0);
  EXPECT_TRUE(DosFileExists("C:\\RO.TXT"));
  EXPECT_NE(DosDelete("C:\\GONE.TXT"), 0);
}

// A handle opened for reading reads ahead; whatever mix of reads and moves a
// program makes, it sees the file's bytes where DOS would put them.
TEST_F(DosFiles, ReadsAndMovesOnAReadHandleMatchTheFile) {
  std::string bytes(50000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  drives_.WriteHostFile('C', "DATA.BIN", bytes);
  const int16_t handle = DosOpen("C:\\DATA.BIN", 0x40);
  ASSERT_GE(handle, 0);
  int64_t position = 0;  // where the file pointer must be
  uint32_t state = 12345;
  // A fixed linear congruential generator, so every run makes the same 3000 steps; dropping the
  // low 8 bits before the modulo uses the generator's upper bits.
  auto next = [&state](uint32_t below) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % below;
  };
  std::string buffer(10000, '\0');
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    // Values 3 and 4 both fall to the read case, so reads make up about two fifths of the steps.
    switch (next(5)) {
      case 0: {  // from the start, anywhere up to past the end
        // A seek past the end is allowed and reports the requested offset.
        const auto to = static_cast<int32_t>(next(static_cast<uint32_t>(bytes.size()) + 100));
        ASSERT_EQ(DosSeek(handle, to, 0), to);
        position = to;
        break;
      }
      case 1: {  // from the current position, back or forth
        const auto by = static_cast<int32_t>(next(2000)) - 1000;
        // A step that would move before the start is skipped, since the expected position would be
        // negative.
        if (position + by < 0) break;
        ASSERT_EQ(DosSeek(handle, by, 1), position + by);
        position += by;
        break;
      }
      case 2: {  // from the end
        // Goes back 0 to 2999 bytes from the 50000-byte end.
        const auto back = -static_cast<int32_t>(next(3000));
        ASSERT_EQ(DosSeek(handle, back, 2), static_cast<int64_t>(bytes.size()) + back);
        position = static_cast<int64_t>(bytes.size()) + back;
        break;
      }
      default: {  // small reads mostly, now and then one larger than the read-ahead
        const auto count = static_cast<int32_t>(next(4) == 0 ? next(10000) : next(12));
        // The bytes available from the position, capped at the request; 0 when the position lies
        // past the end.
        const int64_t expected = std::clamp<int64_t>(static_cast<int64_t>(bytes.size()) - position, 0, count);
        ASSERT_EQ(DosRead(handle, buffer.data(), count), expected);
        ASSERT_EQ(buffer.substr(0, static_cast<size_t>(expected)),
                  bytes.substr(static_cast<size_t>(std::min<int64_t>(position, bytes.size())),
                               static_cast<size_t>(expected)));
        position += expected;
        // Asking for the position after each read checks that the read-ahead leaves the pointer
        // where the program expects it.
        ASSERT_EQ(DosSeek(handle, 0, 1), position);
      }
    }
  }
  EXPECT_EQ(DosClose(handle), 0);
}
