// Hostile and broken archives, each with what the user sees: the result, the
// exact boxes, an exception that ends the program, and every file that
// changed. Nothing outside C:\OUT may change and the user's C:\OUT\KEEP.TXT
// only with a Yes or the overwrite option (checked for every row by Run).
#include <climits>
#include <cmath>

#include "tests/hostile/hostile_run.h"

namespace {

// Builds only the entry list: ListBegin, one Entry per value, then ListEnd unless end_tag is
// false, which is how the "missing end tag" row gets a list with no close. Callers append the
// packed data after the returned bytes.
std::string Directory(const std::vector<ArchiveEntryValues>& entries, bool end_tag = true) {
  ArchiveWriter writer;
  writer.ListBegin();
  for (const ArchiveEntryValues& entry : entries) writer.Entry(entry);
  if (end_tag) writer.ListEnd();
  return writer.bytes();
}

// Runs the codec's EncodeBytes over the raw bytes and copies the result into a string, so it can
// be concatenated behind a directory.
std::string Packed(std::string_view bytes) {
  const std::vector<uint8_t> packed = codec::EncodeBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  return {packed.begin(), packed.end()};
}

// The timestamp every entry carries unless the timestamp itself is under test.
constexpr long double kJan1997 = 729037.469652778L;

// One entry holding `bytes`, with its stored fields changed by `edit`.
template <typename Edit>
std::string OneEntry(std::string name, std::string_view bytes, Edit edit) {
  // Both sizes come from the real unpacked and packed lengths before edit runs, so each edit
  // breaks exactly one field of an otherwise consistent entry. Offset 0 is the first data byte
  // after the directory.
  const std::string data = Packed(bytes);
  ArchiveEntryValues entry{std::move(name), static_cast<int32_t>(bytes.size()), static_cast<int32_t>(data.size()), 0,
                           0x20, kJan1997};
  edit(entry);
  return Directory({entry}) + data;
}

std::string OneEntry(std::string name, std::string_view bytes) {
  // The no-edit form, for rows that only vary the name or the bytes.
  return OneEntry(std::move(name), bytes, [](ArchiveEntryValues&) {});
}

// One entry whose timestamp is tag 5 with these ten bytes.
std::string TimestampBytes(const char (&extended)[11]) {
  // The entry is written field by field instead of through Entry, so the timestamp can be tag 5
  // followed by raw bytes rather than an encoded value. The array has 11 bytes because the literal
  // adds a terminator, and Raw takes only the first 10. Size 1 matches the one byte "t".
  const std::string data = Packed("t");
  ArchiveWriter writer;
  writer.ListBegin().String("T.TXT").Integer(1).Integer(static_cast<int32_t>(data.size())).Integer(0).Integer(0x20);
  writer.Tag(5).Raw({extended, 10}).ListEnd();
  return writer.bytes() + data;
}

std::string ManyEntries(int count) {
  std::vector<ArchiveEntryValues> entries;
  // Entries F0, F1, and so on, with no data and zero sizes, so only the entry count varies; 16,377
  // of them is expected to make the archive invalid.
  for (int i = 0; i < count; ++i) entries.push_back({"F" + std::to_string(i), 0, 0, 0, 0, kJan1997});
  return Directory(entries);
}

// Both entries point at the same compressed bytes.
std::string OverlappingEntries() {
  // "shared bytes" is 12 characters, matching the size of 12 in both entries, and both keep offset
  // 0.
  const std::string data = Packed("shared bytes");
  return Directory({{"A.TXT", 12, static_cast<int32_t>(data.size()), 0, 0x20, kJan1997},
                    {"B.TXT", 12, static_cast<int32_t>(data.size()), 0, 0x20, kJan1997}}) +
         data;
}

// The first entry claims more compressed bytes than the file holds, so its
// decoding runs on into the second entry's data.
std::string SizeBeyondTheEnd() {
  const std::string a = Packed("first file"), b = Packed(VariedBytes(3000));
  // A.TXT claims 1 << 30 (1,073,741,824) compressed bytes, far past the file's end. B.TXT's offset
  // is a.size() because its data follows A's in the data area. The expected box names A.TXT, so B
  // is never reached.
  return Directory({{"A.TXT", 10, 1 << 30, 0, 0x20, kJan1997},
                    {"B.TXT", 3000, static_cast<int32_t>(b.size()), static_cast<int32_t>(a.size()), 0x20, kJan1997}}) +
         a + b;
}

std::string Truncated() {
  const std::string whole = EncodedArchive({{"A.TXT", "aaa"}, {"DOCS\\B.TXT", "bbb"}});
  // find("DOCS") + 2 keeps only "DO" of the second name, so the file ends inside the directory;
  // this is expected to give the invalid-archive box.
  return whole.substr(0, whole.find("DOCS") + 2);  // into the second entry's name
}

// One row: result, boxes, changes and exception are compared with Run's outcome. Answers feed the
// File Exists boxes in order, and changes are keyed by host path under the drives' root, such as
// "C/OUT/A.TXT".
struct HostileCase {
  const char* what;
  std::string archive;
  bool result;
  std::vector<std::string> boxes;
  std::map<std::string, std::string> changes;
  std::string exception = "";
  std::vector<int> answers = {};
  RunOptions options = {};
};

// Prefix of the damaged-entry box; each row appends the entry's name.
const std::string kDamaged = "[Error] The archive is damaged.\r\n";

TEST_F(HostileRun, HostileAndBrokenArchives) {
  const std::string long_name(255, 'N');
  // 5 + 100 + 4 gives 109 characters, and with "C:\OUT\" in front, 116, beyond the 79 the
  // path-length row expects to be refused with "Path too long".
  const std::string deep_name = "DOCS\\" + std::string(100, 'L') + ".TXT";
  // Unsafe names (dot-dot, drive letters, a double backslash, control characters), a broken
  // directory and unreadable timestamps all expect only the invalid-archive box and no changes.
  // Bad sizes or offsets name the entry in a damaged box. Rows marked true must write exactly the
  // listed files. The last rows cover KEEP.TXT under each answer and the overwrite option.
  const HostileCase cases[] = {
      {"'..' as the first component", OneEntry("..\\SECRET.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"'..' deeper in", OneEntry("DOCS\\..\\..\\SECRET.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"'..' between slashes", OneEntry("DOCS/../../SECRET.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"'..' as the whole name", OneEntry("..", "x"), false, {InvalidArchiveBox()}, {}},
      {"drive letter", OneEntry("D:OTHER.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"drive letter and root", OneEntry("C:\\SECRET.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"leading double backslash", OneEntry("\\\\SERVER\\SHARE\\X.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"tab in the name", OneEntry("A\tB.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"control character", OneEntry("BELL\x07.TXT", "x"), false, {InvalidArchiveBox()}, {}},
      {"one leading backslash is allowed", OneEntry("\\DOCS\\A.TXT", "fine"), true, {},
       {{"C/OUT/DOCS", "added"}, {"C/OUT/DOCS/A.TXT", "added"}}},
      {"truncated directory", Truncated(), false, {InvalidArchiveBox()}, {}},
      {"missing end tag", Directory({{"A.TXT", 0, 0, 0, 0, kJan1997}}, false), false, {InvalidArchiveBox()}, {}},
      {"data offset beyond the end of the file",
       OneEntry("FAR.TXT", "far away", [](ArchiveEntryValues& e) { e.data_offset = 1'000'000; }), false,
       {kDamaged + "FAR.TXT"}, {}},
      {"compressed size beyond the end of the file", SizeBeyondTheEnd(), false, {kDamaged + "A.TXT"},
       {}},
      {"negative size", OneEntry("NEG.TXT", "negative", [](ArchiveEntryValues& e) { e.size = -1; }), false,
       {kDamaged + "NEG.TXT"}, {}},
      {"negative compressed size",
       OneEntry("NEG.TXT", "negative", [](ArchiveEntryValues& e) { e.compressed_size = -5; }), false,
       {kDamaged + "NEG.TXT"}, {}},
      {"negative data offset",
       OneEntry("NEG.TXT", "negative", [](ArchiveEntryValues& e) { e.data_offset = INT32_MIN; }), false,
       {kDamaged + "NEG.TXT"}, {}},
      {"data offset that passes 2^31 from the file's start",
       OneEntry("FAR.TXT", "far away", [](ArchiveEntryValues& e) { e.data_offset = INT32_MAX; }), false,
       {kDamaged + "FAR.TXT"}, {}},
      {"compressed sizes whose total passes 2^31",
       Directory({{"A.TXT", 0, INT32_MAX, 0, 0, kJan1997}, {"B.TXT", 0, INT32_MAX, 0, 0, kJan1997}}), true, {},
       {{"C/OUT/A.TXT", "added"}, {"C/OUT/B.TXT", "added"}}},
      // Found by fuzzing: the entry line held "-INF", which the run could not convert back.
      {"timestamp of minus infinity", TimestampBytes("\0\0\0\0\0\0\0\x80\xFF\xFF"), false, {InvalidArchiveBox()}, {}},
      {"timestamp that is not a number", TimestampBytes("\0\0\0\0\0\0\0\xC0\xFF\x7F"), false, {InvalidArchiveBox()},
       {}},
      {"timestamp too large for a double",
       OneEntry("T.TXT", "t", [](ArchiveEntryValues& e) { e.timestamp = 1e4000L; }), false, {InvalidArchiveBox()}, {}},
      // Found in use: the largest finite double has text that does not convert back.
      {"largest finite timestamp",
       OneEntry("T.TXT", "t", [](ArchiveEntryValues& e) { e.timestamp = 1.7976931348623157e308L; }), false,
       {InvalidArchiveBox()}, {}},
      {"timestamp in the year 10000",
       OneEntry("T.TXT", "t", [](ArchiveEntryValues& e) { e.timestamp = 3652060.0L; }), false, {InvalidArchiveBox()},
       {}},
      {"smallest positive timestamp",
       OneEntry("T.TXT", "t", [](ArchiveEntryValues& e) { e.timestamp = 4.9406564584124654e-324L; }), true, {},
       {{"C/OUT/T.TXT", "added"}}},
      {"last second of the year 9999",
       OneEntry("T.TXT", "t", [](ArchiveEntryValues& e) { e.timestamp = 3652059.99999L; }), true, {},
       {{"C/OUT/T.TXT", "added"}}},
      {"a day count below 1 is no date",
       OneEntry("T.TXT", "t", [](ArchiveEntryValues& e) { e.timestamp = -1e300L; }), true, {},
       {{"C/OUT/T.TXT", "added"}}},
      {"overlapping entries", OverlappingEntries(), true, {}, {{"C/OUT/A.TXT", "added"}, {"C/OUT/B.TXT", "added"}}},
      {"16,377 entries", ManyEntries(16'377), false, {InvalidArchiveBox()}, {}},
      {"255-character name", OneEntry(long_name, "x"), false, {InvalidArchiveBox()}, {}},
      {"path over the 79 characters DOS passes on", OneEntry(deep_name, "x"), false,
       {"[Error] Path too long.\r\nC:\\OUT\\" + deep_name}, {}},
      {"two files in a dot directory, which is hidden", EncodedArchive({{".CONFIG\\A", "a"}, {".CONFIG\\B", "b"}}),
       true, {}, {{"C/OUT/.CONFIG", "added"}, {"C/OUT/.CONFIG/A", "added"}, {"C/OUT/.CONFIG/B", "added"}}},
      {"an entry, then one below it as if it were a directory", EncodedArchive({{"A", "a"}, {"A\\B", "b"}}), false,
       {"[Error] Error writing file.\r\nC:\\OUT\\A\\B"}, {{"C/OUT/A", "added"}}},
      {"the user's file where a directory is needed", OneEntry("KEEP.TXT\\X", "x"), false,
       {"[Error] Error writing file.\r\nC:\\OUT\\KEEP.TXT\\X"}, {}},
      {"empty archive", Directory({}), true, {}, {}},
      {"empty name", OneEntry("", "x"), false, {"[Error] Error writing file.\r\nC:\\OUT\\"}, {}},
      {"a lone backslash as the name", OneEntry("\\", "x"), false, {"[Error] Error writing file.\r\nC:\\OUT\\"},
       {}},
      {"empty file after the stub", "", false, {InvalidArchiveBox()}, {}},
      {"the user's file, answered No", OneEntry("KEEP.TXT", "replaced"), true,
       {"[File Exists] C:\\OUT\\KEEP.TXT exists. Overwrite?"}, {}, "", {IDNO}},
      {"the user's file, answered Cancel", OneEntry("KEEP.TXT", "replaced"), false,
       {"[File Exists] C:\\OUT\\KEEP.TXT exists. Overwrite?"}, {}, "", {IDCANCEL}},
      {"the user's file in another case, answered No", OneEntry("keep.txt", "replaced"), true,
       {"[File Exists] C:\\OUT\\keep.txt exists. Overwrite?"}, {}, "", {IDNO}},
      {"the user's file, answered Yes", OneEntry("KEEP.TXT", "replaced"), true,
       {"[File Exists] C:\\OUT\\KEEP.TXT exists. Overwrite?"}, {{kUserFile, "changed"}}, "", {IDYES}},
      {"the user's file with the overwrite option", OneEntry("KEEP.TXT", "replaced"), true, {},
       {{kUserFile, "changed"}}, "", {}, {.overwrite = true}},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from a fresh C:\OUT holding only KEEP.TXT. Otherwise a file from an earlier
    // row would raise a File Exists box, and the Yes row's replaced KEEP.TXT would carry into
    // later rows.
    std::filesystem::remove_all(drives_.HostPath('C', "OUT"));
    drives_.WriteHostFile('C', "OUT/KEEP.TXT", "the user's file");
    // Run itself also checks that no resource is left behind and that nothing outside C/OUT/
    // changed.
    const RunOutcome outcome = Run(c.archive, c.options, c.answers);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.exception, c.exception);
    EXPECT_EQ(outcome.boxes, c.boxes);
    EXPECT_EQ(outcome.changes, c.changes);
  }
}

// Names DOS cannot hold make the whole archive invalid, even behind a sound
// first entry: nothing is written, no question is asked about "*.TXT".
TEST_F(HostileRun, NamesDosCannotHoldMakeTheArchiveInvalid) {
  for (const char* name : {"*.TXT", "A?.TXT", "<A>.TXT", "A|B.TXT", "\"Q\".TXT", "D\\*\\X.TXT", "D\\\\X.TXT",
                           "D\\.\\X.TXT", ".\\X.TXT", "D\\.", "D\\", "D//X.TXT"}) {
    SCOPED_TRACE(name);
    // Only SOUND.TXT is removed between names, since it is the one file a run that missed the bad
    // name would leave.
    std::filesystem::remove_all(drives_.HostPath('C', "OUT/SOUND.TXT"));
    const std::string data = Packed("x");
    const std::string archive = Directory({{"SOUND.TXT", 1, static_cast<int32_t>(data.size()), 0, 0x20, kJan1997},
                                           {name, 1, static_cast<int32_t>(data.size()), 0, 0x20, kJan1997}}) +
                                data;
    const RunOutcome outcome = Run(archive);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.boxes, std::vector<std::string>{InvalidArchiveBox()});
    EXPECT_EQ(outcome.changes, (std::map<std::string, std::string>{}));
  }
  // Dots and spaces inside a component are ordinary characters.
  const RunOutcome sound = Run(OneEntry("D.X\\.HIDDEN\\A B..TXT", "x"));
  EXPECT_TRUE(sound.result);
  // The host path uses forward slashes for the same file the archive named with backslashes.
  EXPECT_EQ(drives_.ReadHostFile('C', "OUT/D.X/.HIDDEN/A B..TXT"), "x");
}

}  // namespace
