// The building tool's pieces: date-time values, the string-1 slot, the
// directory's bytes and their parsing, the reader-compatibility check and the
// order and names of input trees.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "archive/directory_reader.h"
#include "tests/support/archive_writer.h"
#include "tests/tools/sandbox.h"
#include "console/date_time_value.h"
#include "tools/vorpa_build/directory_writer.h"
#include "tools/vorpa_build/input_tree.h"
#include "tools/vorpa_build/string_slot.h"

using namespace std::string_literals;

namespace {

using Bytes = std::vector<uint8_t>;

// Copies a string's characters into a byte vector so text fixtures can be passed where Bytes are
// taken.
Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Sets TZ for one test and restores it.
class TimeZone {
 public:
  // Keeps any existing TZ before overwriting it, and calls tzset so the C library's local-time
  // conversions use the new zone at once.
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // An unset TZ and an empty one both end up unset; tzset again drops the test zone so later tests
  // see the host's own setting.
  ~TimeZone() {
    if (old_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", old_.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string old_;
};

TEST(DateTimeValue, KnownDatesBothWays) {
  // Day 1 is 0001-01-01 and 719163 is 1970-01-01, and the fraction is the time of day, so 730179.5
  // is noon. Because 693654 and 693655 are 1900-02-28 and 1900-03-01, there is no 29 February
  // 1900.
  const struct {
    double value;
    int y, mo, d, h, mi, s;
  } cases[] = {
      {729037.4696527778, 1997, 1, 13, 11, 16, 18}, {728919.4125694444, 1996, 9, 17, 9, 54, 6},
      {1, 1, 1, 1, 0, 0, 0},                          {719163, 1970, 1, 1, 0, 0, 0},
      {730179.5, 2000, 2, 29, 12, 0, 0},              {693654, 1900, 2, 28, 0, 0, 0},
      {693655, 1900, 3, 1, 0, 0, 0},
      {3652059.9999, 9999, 12, 31, 23, 59, 51},
  };
  for (const auto& c : cases) {
    auto civil = CivilOfDateTimeValue(c.value);
    ASSERT_TRUE(civil) << c.value;
    EXPECT_EQ((std::vector<int>{civil->year, civil->month, civil->day, civil->hour, civil->minute, civil->second}),
              (std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s}))
        << c.value;
  }
  // Values below 1, or from 3652060 on (the day after 9999-12-31), have no civil date and must
  // give an empty result.
  for (double none : {0.0, -5.0, 0.99, 3652060.0}) EXPECT_FALSE(CivilOfDateTimeValue(none)) << none;

  TimeZone utc("UTC");
  std::tm t{};
  t.tm_year = 97, t.tm_mon = 0, t.tm_mday = 13, t.tm_hour = 11, t.tm_min = 16, t.tm_sec = 18;
  // tm_year counts from 1900 and tm_mon from 0, so this is 1997-01-13 11:16:18. Under UTC the
  // local time equals the timegm input, so the result must be the first case's value.
  EXPECT_NEAR(static_cast<double>(DateTimeValueOfHostTime(timegm(&t), 0)), 729037.4696527778, 1e-9);
  // Milliseconds count; anything finer does not.
  EXPECT_NEAR(static_cast<double>(DateTimeValueOfHostTime(timegm(&t), 500'999'999) - DateTimeValueOfHostTime(timegm(&t), 0)),
              0.5 / 86400, 1e-12);
}

TEST(DateTimeValue, HostTimesAreTakenInLocalTime) {
  std::tm t{};
  t.tm_year = 124, t.tm_mon = 6, t.tm_mday = 1, t.tm_hour = 23, t.tm_min = 30;  // 2024-07-01 23:30 UTC
  // timegm ignores TZ, so this instant is fixed before the zone changes. The conversion below then
  // adds the two hours, and 23:30 becomes 01:30 on the 2nd.
  const time_t when = timegm(&t);
  TimeZone plus_two("XST-2");  // two hours ahead of UTC: already 2 July
  auto civil = CivilOfDateTimeValue(static_cast<double>(DateTimeValueOfHostTime(when, 0)));
  ASSERT_TRUE(civil);
  EXPECT_EQ(civil->day, 2);
  EXPECT_EQ(civil->hour, 1);
  EXPECT_EQ(civil->minute, 30);
}

TEST(StringSlot, FindsTheDigitsAndRefusesWhatIsNoStub) {
  const std::string marker = "<<VORPA-SFX:STRING-1>>";
  const Bytes good = ToBytes("MZ..." + marker + "000049664" + std::string(1, '\0') + "tail");
  // "MZ..." is five bytes, so the digits start right after the marker at 5 + marker.size().
  // ReadStringOne then parses the nine digits 000049664 as 49664.
  EXPECT_EQ(FindStringOneDigits(good, true), 5 + marker.size());
  EXPECT_EQ(ReadStringOne(good, 5 + marker.size()), 49664);

  const struct {
    const char* what;
    std::string bytes;
    bool unique;
    const char* message;
  } bad[] = {
      {"no marker", "MZ plain program", true, "missing"},
      {"eight digits", "x" + marker + "00004966", true, "nine digits"},
      {"a letter among the digits", marker + "0000x9664", true, "nine digits"},
      {"two markers", marker + "000049664" + marker + "000000001", true, "more than once"},
  };
  // Each bad input must throw a runtime_error whose text holds the expected phrase; returning
  // normally counts as a failure.
  for (const auto& c : bad) {
    try {
      FindStringOneDigits(ToBytes(c.bytes), c.unique);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
  // Reading an archive takes the first marker: the stub's slot comes before any data.
  EXPECT_EQ(FindStringOneDigits(ToBytes(bad[3].bytes), false), marker.size());

  Bytes patched = good;
  // Writing 1234 zero-pads it to the nine-digit field and leaves the following NUL and tail as
  // they were.
  WriteStringOne(patched, 5 + marker.size(), 1234);
  EXPECT_EQ(std::string(patched.begin(), patched.end()), "MZ..." + marker + "000001234" + std::string(1, '\0') + "tail");
  // kMaxStringOneValue is the largest value nine digits can hold, so one more must throw rather
  // than grow the field.
  WriteStringOne(patched, 5 + marker.size(), kMaxStringOneValue);
  EXPECT_EQ(ReadStringOne(patched, 5 + marker.size()), 999'999'999);
  EXPECT_THROW(WriteStringOne(patched, 5 + marker.size(), kMaxStringOneValue + 1), std::runtime_error);
}

TEST(DirectoryBytes, MatchTheReferenceWriterAtEveryIntegerWidth) {
  // These values sit on both sides of the signed 8- and 16-bit limits and at the 32-bit ends. That
  // way every integer width the writer may choose is exercised.
  const int32_t values[] = {0, 1, -1, 127, 128, -128, -129, 32767, 32768, -32768, -32769, INT32_MAX, INT32_MIN};
  std::vector<ArchiveEntry> entries;
  ArchiveWriter reference;
  reference.ListBegin();
  for (int32_t v : values) {
    // One value fills the size, compressed size, offset and attributes, and shifts the timestamp.
    // It also keeps each name distinct.
    ArchiveEntry e{"DIR\\F" + std::to_string(v), v, v, v, v, 729037.4696527778L + v};
    entries.push_back(e);
    reference.Entry({e.name, e.size, e.compressed_size, e.data_offset, e.attributes, e.timestamp});
  }
  reference.ListEnd();
  // The support writer builds the same list between ListBegin and ListEnd, and the two byte
  // strings must match exactly.
  EXPECT_EQ(DirectoryBytes(entries), reference.bytes());
}

TEST(DirectoryBytes, TheDeliveredReadmeEntryByteForByte) {
  const std::string timestamp = "\x00\x90\xA1\xB2\x83\xD7\xFC\xB1\x12\x40"s;
  const std::vector<ArchiveEntry> entries{
      {"README.TXT", 7913, 3162, 161954, 32, ExtendedToLongDouble(reinterpret_cast<const uint8_t*>(timestamp.data()))}};
  const std::string expected = "\x01\x06\x0A" "README.TXT"
                               "\x03\xE9\x1E\x03\x5A\x0C\x04\xA2\x78\x02\x00\x02\x20\x05"s + timestamp + "\x00"s;
  EXPECT_EQ(DirectoryBytes(entries), expected);
}

TEST(UnreadableEntryProblem, NamesTheStubRefusesOrNoPathHolds) {
  // An empty result means the stub can extract the entry; otherwise the result holds the reason as
  // text.
  auto problem = [](std::string name, int32_t size) {
    return UnreadableEntryProblem({std::move(name), size, size, size, 32, 729037.4696527778L});
  };
  // Dots inside a component and one leading backslash are accepted. A whole ".." component, a
  // drive colon, a doubled leading backslash and control characters are refused.
  for (const char* fine : {"README.TXT", "\\LEADING.TXT", "a\\b\\c.txt", "..x\\y..", "caf\xE9.txt"})
    EXPECT_FALSE(problem(fine, 1)) << fine;
  for (const char* refused : {"..\\evil.txt", "a\\..\\b", "C:x.txt", "\\\\server\\x", "tab\there", "bell\x07"})
    EXPECT_TRUE(problem(refused, 1)) << refused;
  // A path holds 79 characters, "T:\" and the name: 76 for the name, wherever it goes.
  EXPECT_FALSE(problem(std::string(76, 'n'), 1));
  // The limit counts the whole entry name: "a\" plus 74 letters is 76 characters and passes, while
  // "a\" plus 75 letters is 77 and fails.
  EXPECT_FALSE(problem("a\\" + std::string(74, 'n'), 1));
  EXPECT_EQ(problem(std::string(77, 'n'), 1), "its entry name is 77 characters long; the stub extracts at most 76");
  EXPECT_TRUE(problem("a\\" + std::string(75, 'n'), 1));
  // Such a name with the widest numbers leaves its line far below the 255 the reader holds.
  EXPECT_FALSE(UnreadableEntryProblem({std::string(76, 'n'), INT32_MAX, INT32_MAX, INT32_MAX, -1, 3652059.9999L}));
}

class InputTree : public testing::Test {
 protected:
  // Gives just the entry names, in the order CollectInputs produced them.
  std::vector<std::string> Names(const std::vector<std::string>& inputs) {
    std::vector<std::string> names;
    for (const InputFile& f : CollectInputs(inputs)) names.push_back(f.entry_name);
    return names;
  }
  // Gives the runtime_error text, or "(accepted)" if collection succeeds. An unexpected success
  // then fails the substring check with a readable message.
  std::string Refusal(const std::vector<std::string>& inputs) {
    try {
      CollectInputs(inputs);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "(accepted)";
  }
  Sandbox box_;
};

TEST_F(InputTree, OrderAndNames) {
  for (const char* file : {"src/docs/b.txt", "src/docs/B.txt", "src/docs/a/z.txt", "src/docs/a.txt", "src/docs/c/d/e.txt",
                           "src/docs/\xC3\xA9t\xC3\xA9.txt", "top.txt"})
    box_.Write(file, "x");
  fs::create_directories(box_.Path("src/docs/empty"));
  const std::string docs = box_.Path("src/docs").string();
  const std::string top = box_.Path("top.txt").string();
  // Inputs keep their argument order, and a directory input adds its own name as a prefix. Its
  // contents compare by path component, so "B.txt" precedes lowercase names by byte value and
  // directory "a" precedes "a.txt" as the shorter component. The empty directory adds no entry,
  // and the UTF-8 name is stored in code page 1252.
  EXPECT_EQ(Names({top, docs}),
            (std::vector<std::string>{"top.txt", "docs\\B.txt", "docs\\a\\z.txt", "docs\\a.txt", "docs\\b.txt",
                                      "docs\\c\\d\\e.txt", "docs\\\xE9t\xE9.txt"}));
  // A trailing slash must not change any name.
  EXPECT_EQ(Names({docs + "/"}), Names({docs}));
  // A path ending in "." names its entries relative to that directory, with no prefix.
  EXPECT_EQ(Names({box_.Path("src/docs/c/.").string()}), (std::vector<std::string>{"d\\e.txt"}));
}

TEST_F(InputTree, RecordsSizeAttributesAndTime) {
  box_.Write("ro.txt", "12345");
  box_.Write(".hidden", "");
  // Mode 0444 removes every write bit, which must set the read-only attribute 0x01.
  chmod(box_.Path("ro.txt").c_str(), 0444);
  const std::vector<InputFile> files = CollectInputs(std::vector<std::string>{box_.Path("ro.txt"), box_.Path(".hidden")});
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].size, 5u);
  EXPECT_EQ(files[0].attributes & 0x01, 0x01);
  // A name starting with a dot gets the hidden bit 0x02, and since the file is writable it does
  // not get 0x01.
  EXPECT_EQ(files[1].attributes & 0x03, 0x02);
  struct stat st {};
  stat(box_.Path("ro.txt").c_str(), &st);
  // Both sides use the same conversion under the same zone, so this check holds whatever TZ the
  // host has.
  EXPECT_EQ(files[0].timestamp, DateTimeValueOfHostTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec));
  EXPECT_GT(files[0].timestamp, 738000);  // after 2021
}

TEST_F(InputTree, RefusesWhatCannotBeAnEntry) {
  box_.Write("snow/\xE2\x98\x83.txt", "x");       // U+2603, not in code page 1252
  box_.Write("slash/back\\slash.txt", "x");
  // 0xFF never occurs in UTF-8, so this name cannot be decoded. Its expected message below
  // therefore matches only the text after the name.
  box_.Write("badutf/\xFF.txt", "x");
  mkfifo(box_.Path("fifo").c_str(), 0644);
  fs::create_directories(box_.Path("loop/inner"));
  // inner/up points back at loop, so walking loop would reach loop again through the link. The
  // refusal must name the link.
  fs::create_directory_symlink("..", box_.Path("loop/inner/up"));
  const struct {
    std::string input;
    std::string message;
  } cases[] = {
      {box_.Path("snow").string(), "snow/\xE2\x98\x83.txt: the name is not representable in code page 1252"},
      {box_.Path("badutf").string(), ": the name is not representable in code page 1252"},
      {box_.Path("slash").string(), "back\\slash.txt: the name holds a backslash"},
      {box_.Path("fifo").string(), "fifo: neither a regular file nor a directory"},
      {box_.Path("missing").string(), "missing: cannot read: No such file or directory"},
      {box_.Path("loop").string(), "up: the directory contains itself"},
  };
  for (const auto& c : cases) {
    // Each input is collected on its own, so one refusal cannot hide another.
    const std::string refusal = Refusal({c.input});
    EXPECT_NE(refusal.find(c.message), std::string::npos) << c.input << ": " << refusal;
  }
}

}  // namespace
