// vorpa-build create, list and test as a user runs them: a real tree made into
// a self-extractor whose stub reads the archive back through the program's
// own directory reader; refusals that leave nothing behind; damaged archives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "archive/entry_line.h"
#include "archive/string_list.h"
#include "codec/encoder.h"
#include "platform/runtime/float_text.h"
#include "tests/support/archive_writer.h"
#include "tests/support/self_extractor_file.h"
#include "tests/tools/pty_session.h"
#include "tests/tools/sandbox.h"

using namespace std::string_literals;

namespace {

// The stub carries this marker just before its nine-digit string-1 slot. create overwrites those
// nine digits with the archive offset.
const std::string kMarker = "<<VORPA-SFX:STRING-1>>";
// 2024-03-05 14:07:09.250 UTC, and its date-time value: day 738950 and the time.
constexpr time_t kMtime = 1709647629;
// A fraction of a second, so the stored timestamp holds milliseconds that the listing does not
// show.
constexpr long kMtimeNanos = 250'000'000;
// The fraction is milliseconds since midnight over a day's 86,400,000. 14:07:09.250 is 50,829,250
// ms, about 0.58830 of a day.
const long double kMtimeValue = 738950.0L + static_cast<long double>((14 * 3600 + 7 * 60 + 9) * 1000 + 250) / 86'400'000;

std::string Encoded(const std::string& content) {
  // The same encoder the tool uses, so its output gives both the expected data bytes and the
  // compressed sizes.
  const auto packed = codec::EncodeBytes(std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
  return std::string(packed.begin(), packed.end());
}

// The listing stub with its slot pointing behind itself, then `directory` and `data`.
std::string HandMadeSelfExtractor(const std::string& directory, const std::string& data) {
  return SelfExtractorBytes(kListingStubPath, directory + data);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ArchiveCli : public testing::Test {
 protected:
  void SetUp() override {
    // Without a fixed zone, local-time conversion of kMtime could differ between the tool, the
    // stub and these expectations.
    setenv("TZ", "UTC", 1);  // the tool, the stub and the expectations agree on local time
    tzset();
  }
  void WriteInput(const std::string& relative, const std::string& content) {
    box_.Write(relative, content);
    // Access and modification times are both set to kMtime, so every input carries the timestamp
    // the expected entries use.
    const timespec times[2] = {{kMtime, kMtimeNanos}, {kMtime, kMtimeNanos}};
    utimensat(AT_FDCWD, box_.Path(relative).c_str(), times, 0);
  }
  Sandbox box_;
};

struct ExpectedEntry {
  std::string source;  // below the sandbox
  std::string name;    // ANSI
  std::string content;
  int32_t attributes;
};

TEST_F(ArchiveCli, RoundTripThroughTheStubsOwnReader) {
  // The fixed seed makes the random bytes, and so the archive, the same on every run.
  std::mt19937 rng(7);
  std::string big;
  // Numbered lines with 20 random bytes after each, growing past 1,500,000 bytes: large and only
  // partly compressible.
  while (big.size() < 1'500'000) {
    big += "line " + std::to_string(big.size()) + " of the larger file\n";
    for (int i = 0; i < 20; ++i) big += static_cast<char>(rng());
  }
  std::string binary(3000, '\0');
  // Values 0..6 only, giving binary data with many repeats.
  for (char& c : binary) c = static_cast<char>(rng() % 7);
  // The tool must write the entries in this order, because the expected directory is built by
  // walking this list. Each entry pairs its UTF-8 host path with the single-byte,
  // backslash-separated entry name, and a read-only file gets attribute 1.
  const std::vector<ExpectedEntry> expected = {
      {"in/docs/big.bin", "docs\\big.bin", big, 0},
      {"in/docs/caf\xC3\xA9.txt", "docs\\caf\xE9.txt", "accented name", 0},
      {"in/docs/empty.txt", "docs\\empty.txt", "", 0},
      {"in/docs/readme.txt", "docs\\readme.txt", "Read me, read me, read me.\r\n", 0},
      {"in/docs/ro.txt", "docs\\ro.txt", "read-only", 1},
      {"in/docs/sub/deeper/data.bin", "docs\\sub\\deeper\\data.bin", binary, 0},
      {"in/top.txt", "top.txt", "top level", 0},
  };
  for (const ExpectedEntry& e : expected) WriteInput(e.source, e.content);
  // An empty directory makes no entry, so nothing in the expected list stands for it.
  fs::create_directories(box_.Path("in/docs/emptydir"));
  chmod(box_.Path("in/docs/ro.txt").c_str(), 0444);

  const RunResult created = box_.Tool({"create", "--stub", kListingStubPath, "out.exe", "in/docs", "in/top.txt"});
  ASSERT_EQ(created.code, 0) << created.err;
  EXPECT_EQ(created.err, "");

  // The bytes: the stub with only its digits changed, the directory, the data back to back.
  const std::string stub = ReadHostFile(kListingStubPath);
  const std::string out = box_.Read("out.exe");
  // The slot's nine digits begin directly after the marker.
  const size_t digits = stub.find(kMarker) + kMarker.size();
  std::string patched_stub = stub;
  // The expected stub differs only in its digits, which now give the stub's own length, because
  // the archive begins right after it.
  patched_stub.replace(digits, 9, NineDigits(static_cast<int32_t>(stub.size())));
  ASSERT_GT(out.size(), stub.size());
  EXPECT_TRUE(out.compare(0, stub.size(), patched_stub) == 0) << "the stub changed beyond its nine digits";
  // 0x01 is the list-begin tag, the first byte a directory starts with.
  EXPECT_EQ(out[stub.size()], '\x01') << "the archive does not start at the offset in string 1";

  ArchiveWriter directory;
  directory.ListBegin();
  std::string data;
  std::vector<std::string> lines;
  // EntryLine writes its float through the process-wide separator, so '.' is set to match the
  // lines the stub prints.
  SetDecimalSeparator('.');
  for (const ExpectedEntry& e : expected) {
    const std::string packed = Encoded(e.content);
    const auto size = static_cast<int32_t>(e.content.size());
    const auto packed_size = static_cast<int32_t>(packed.size());
    // Offsets are relative to the start of the data area, so each is the sum of the packed sizes
    // before it.
    const auto offset = static_cast<int32_t>(data.size());
    directory.Entry({e.name, size, packed_size, offset, e.attributes, kMtimeValue});
    // EntryLine takes attributes as int16 and the timestamp as double, so both are narrowed here.
    lines.push_back(EntryLine(ShortString(e.name), size, packed_size, static_cast<int16_t>(e.attributes),
                              static_cast<double>(kMtimeValue), offset));
    data += packed;
  }
  directory.ListEnd();
  EXPECT_TRUE(out.compare(stub.size(), std::string::npos, directory.bytes() + data) == 0)
      << "directory or data differ from what the files make";

  struct stat st {};
  ASSERT_EQ(stat(box_.Path("out.exe").c_str(), &st), 0);
  // create must leave the output executable by its owner, since it is run next.
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);

  // The stub itself reads the archive back.
  const RunResult stub_run = box_.Run({box_.Path("out.exe").string()});
  ASSERT_EQ(stub_run.code, 0) << stub_run.out << stub_run.err;
  // The stub first reports where the data starts in the file, which is the stub length plus the
  // directory length. Then it prints one line per entry.
  std::string want = "data " + std::to_string(stub.size() + directory.bytes().size()) + "\n";
  for (const std::string& line : lines) want += line + "\n";
  EXPECT_EQ(stub_run.out, want);

  const RunResult listed = box_.Tool({"list", "out.exe"});
  ASSERT_EQ(listed.code, 0) << listed.err;
  // The listing converts names back to UTF-8 and shows R in the first attribute column for
  // attribute 1.
  EXPECT_TRUE(Contains(listed.out, "  2024-03-05 14:07:09  R---  docs\\ro.txt\n")) << listed.out;
  EXPECT_TRUE(Contains(listed.out, "  2024-03-05 14:07:09  ----  docs\\caf\xC3\xA9.txt\n")) << listed.out;
  EXPECT_TRUE(Contains(listed.out, " " + std::to_string(big.size()) + "  ") && Contains(listed.out, " 7 files\n")) << listed.out;
  // Seven entry lines plus a header, two rule lines and the total line.
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 7 + 4);

  const RunResult tested = box_.Tool({"test", "out.exe"});
  EXPECT_EQ(tested.code, 0) << tested.out << tested.err;
  EXPECT_EQ(tested.out, "7 entries tested, no errors in out.exe\n");
  EXPECT_EQ(tested.err, "");
}

TEST_F(ArchiveCli, ListShowsOneLinePerEntryAndATotal) {
  // Ten raw bytes written after an explicit tag 5 give the first entry's timestamp directly,
  // bypassing Extended.
  const std::string timestamp = "\x00\x90\xA1\xB2\x83\xD7\xFC\xB1\x12\x40"s;
  // The first entry is written field by field to show Entry's layout is the same. The second has a
  // timestamp of 0, which lists as dashes, and attributes 7, which list as RHS-. Saved is
  // truncated, not rounded: 1 - 3182/7913 is 60.0%, 10 vs 20 gives -100%, and the totals 7923 vs
  // 3182 give 59.84%, shown as 59%.
  const std::string directory = ArchiveWriter()
                                    .ListBegin()
                                    .String("README.TXT").Integer(7913).Integer(3162).Integer(0).Integer(32)
                                    .Tag(5).Raw(timestamp)
                                    .Entry({"SUB\\GREW.BIN", 10, 20, 3162, 7, 0})
                                    .ListEnd()
                                    .bytes();
  // 3182 data bytes exactly cover both entries: offset 0 plus 3162, then offset 3162 plus 20.
  box_.Write("setup.exe", HandMadeSelfExtractor(directory, std::string(3182, 'd')));
  const RunResult listed = box_.Tool({"list", "setup.exe"});
  ASSERT_EQ(listed.code, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "    Length  Compressed  Saved  Date       Time      Attr  Name\n"
            "----------  ----------  -----  -------------------  ----  ----\n"
            "      7913        3162    60%  1997-01-13 11:16:18  ---A  README.TXT\n"
            "        10          20  -100%  ---------- --------  RHS-  SUB\\GREW.BIN\n"
            "----------  ----------  -----                             ----\n"
            "      7923        3182    59%                             2 files\n");
}

// `test` is an extraction run with every check of a real one: it passes
// exactly the archives the stub would extract, says why the others fail as
// the stub says it, and leaves nothing behind.
TEST_F(ArchiveCli, TestPassesExactlyWhatAnExtractionWould) {
  const std::string a = "hello hello hello hello", b(5000, 'b');
  const std::string pa = Encoded(a), pb = Encoded(b);
  // Every entry gets attributes 32 and timestamp 738950.5, so only sizes, offsets and names vary
  // between cases.
  const auto entry = [](std::string name, size_t size, size_t packed, size_t offset) {
    return ArchiveEntryValues{std::move(name), static_cast<int32_t>(size), static_cast<int32_t>(packed),
                              static_cast<int32_t>(offset), 32, 738950.5L};
  };
  const auto archive = [&](const ArchiveEntryValues& first, const ArchiveEntryValues& second, const std::string& data) {
    return HandMadeSelfExtractor(ArchiveWriter().ListBegin().Entry(first).Entry(second).ListEnd().bytes(), data);
  };
  // Cases, in order: a sound archive; B's stored size one too large; B's data missing its first
  // byte; A's offset cast from size_t(-1) to -1; a name starting with "..", refused before any
  // output with the invalid-archive message; entries pointing at each other's data. Damage found
  // while decoding names the entry and prints "test failed".
  const struct {
    const char* what;
    std::string file;
    int code;
    std::string out;
    std::string err;
  } cases[] = {
      {"sound", archive(entry("A.TXT", a.size(), pa.size(), 0), entry("B.TXT", b.size(), pb.size(), pa.size()), pa + pb),
       0, "2 entries tested, no errors in setup.exe\n", ""},
      {"stored size wrong",
       archive(entry("A.TXT", a.size(), pa.size(), 0), entry("B.TXT", b.size() + 1, pb.size(), pa.size()), pa + pb), 1,
       "setup.exe: test failed\n", "vorpa-build: Error: The archive is damaged. B.TXT\n"},
      {"data cut short",
       archive(entry("A.TXT", a.size(), pa.size(), 0), entry("B.TXT", b.size(), pb.size(), pa.size()), pa + pb.substr(1)),
       1, "setup.exe: test failed\n", "vorpa-build: Error: The archive is damaged. B.TXT\n"},
      {"negative offset",
       archive(entry("A.TXT", a.size(), pa.size(), size_t(-1)), entry("B.TXT", b.size(), pb.size(), pa.size()), pa + pb),
       1, "setup.exe: test failed\n", "vorpa-build: Error: The archive is damaged. A.TXT\n"},
      {"name the stub refuses",
       archive(entry("..\\A.TXT", a.size(), pa.size(), 0), entry("B.TXT", b.size(), pb.size(), pa.size()), pa + pb), 1,
       "", "vorpa-build: Error: This is not a valid archive file\n"},
      {"entries swapped",
       archive(entry("A.TXT", a.size(), pb.size(), pa.size()), entry("B.TXT", b.size(), pa.size(), 0), pa + pb), 1,
       "setup.exe: test failed\n", "vorpa-build: Error: The archive is damaged. A.TXT\n"},
  };
  for (const auto& c : cases) {
    box_.Write("setup.exe", c.file);
    const std::vector<std::string> before = box_.Listing();
    const RunResult tested = box_.Tool({"test", "setup.exe"});
    EXPECT_EQ(tested.code, c.code) << c.what << "\n" << tested.out << tested.err;
    EXPECT_EQ(tested.out, c.out) << c.what;
    EXPECT_EQ(tested.err, c.err) << c.what;
    // An unchanged sandbox listing shows that test extracts nowhere on disk.
    EXPECT_EQ(box_.Listing(), before) << c.what;
  }

  box_.Write("plain.bin", "no stub here");
  // All three commands refuse a file without the marker with the same message, differing only in
  // the command name.
  for (const char* command : {"test", "list", "extract"}) {
    const RunResult r = box_.Tool({command, "plain.bin"});
    EXPECT_EQ(r.code, 1) << command;
    EXPECT_EQ(r.err, "vorpa-build: "s + command + ": plain.bin: no string-1 slot (the marker is missing): not a stub\n");
  }
}

// Archives that `test` once passed although an extraction refuses them or
// fails on them: now it fails them as the extraction does.
TEST_F(ArchiveCli, TestFailsWhatAnExtractionFails) {
  const std::string one = Encoded("1");
  const auto entry = [&](std::string name, long double timestamp = 738950.5L) {
    return ArchiveEntryValues{std::move(name), 1, static_cast<int32_t>(one.size()), 0, 32, timestamp};
  };
  // One more entry than a string list can hold, which is kMaxStrListCount + 1.
  ArchiveWriter many;
  many.ListBegin();
  for (int i = 0; i <= kMaxStrListCount; ++i) many.Entry(entry("F" + std::to_string(i)));
  // Cases: too many entries; the largest double as a timestamp; a file followed by a directory of
  // the same name, which fails only while writing and names the host path a/b; a "." path
  // component. Refusals print no "test failed" line, while the write failure does.
  const struct {
    const char* what;
    std::string directory;
    std::string out;
    std::string err;
  } cases[] = {
      {"16,377 entries", many.ListEnd().bytes(), "", "vorpa-build: Error: This is not a valid archive file\n"},
      {"the largest timestamp", ArchiveWriter().ListBegin().Entry(entry("A", 1.7976931348623157e308L)).ListEnd().bytes(),
       "", "vorpa-build: Error: This is not a valid archive file\n"},
      {"a file, then a directory of its name",
       ArchiveWriter().ListBegin().Entry(entry("a")).Entry(entry("a\\b")).ListEnd().bytes(), "setup.exe: test failed\n",
       "vorpa-build: Error: Error writing file. a/b\n"},
      {"a '.' component", ArchiveWriter().ListBegin().Entry(entry("D\\.\\X.TXT")).ListEnd().bytes(), "",
       "vorpa-build: Error: This is not a valid archive file\n"},
  };
  for (const auto& c : cases) {
    // Every entry points at offset 0 of the one packed "1", so the data itself is sound in each
    // case.
    box_.Write("setup.exe", HandMadeSelfExtractor(c.directory, one));
    const RunResult tested = box_.Tool({"test", "setup.exe"});
    EXPECT_EQ(tested.code, 1) << c.what << "\n" << tested.out << tested.err;
    EXPECT_EQ(tested.out, c.out) << c.what;
    EXPECT_EQ(tested.err, c.err) << c.what;
  }
}

// Each refusal: exit code 1, a message naming the cause, and the directory as it was.
TEST_F(ArchiveCli, RefusalsWriteNothing) {
  // Permission bits do not stop root from reading, so the two unreadable cases get no message
  // under root and are skipped.
  const bool root = geteuid() == 0;  // root reads whatever the permissions say
  // Each case prepares its own sandbox. An empty message marks a case that cannot apply here and
  // is skipped, which is why the pagemap case depends on the file being readable. Names are
  // compared ignoring case, so x\READ.ME and x\read.me clash. An output found among the inputs,
  // given directly or inside ".", is refused.
  const struct {
    const char* what;
    std::function<void(Sandbox&)> prepare;
    std::vector<std::string> inputs;
    std::string message;
  } cases[] = {
      {"name outside code page 1252", [](Sandbox& b) { b.Write("in/snow\xE2\x98\x83.txt", "x"); }, {"in"},
       "in/snow\xE2\x98\x83.txt: the name is not representable in code page 1252"},
      {"name the stub refuses", [](Sandbox& b) { b.Write("in/a:b.txt", "x"); }, {"in"},
       "in/a:b.txt: the stub refuses this name"},
      {"control character", [](Sandbox& b) { b.Write("in/tab\there.txt", "x"); }, {"in"},
       "in/tab\there.txt: the stub refuses this name"},
      {"wildcards", [](Sandbox& b) { b.Write("in/a?b*.txt", "x"); }, {"in"},
       "in/a?b*.txt: the stub refuses this name (a \".\", \"..\" or empty part, a ':', one of * ? < > | \""},
      {"characters DOS names never hold", [](Sandbox& b) { b.Write("in/<\"|>.txt", "x"); }, {"in"},
       "in/<\"|>.txt: the stub refuses this name"},
      {"name no path can hold", [](Sandbox& b) { b.Write("in/" + std::string(74, 'n'), "x"); }, {"in"},
       "in/" + std::string(74, 'n') + ": its entry name is 77 characters long; the stub extracts at most 76"},
      {"name no path can hold, refused before anything is compressed",
       [](Sandbox& b) {
         b.Write("a.bin", "");
         // INT32_MAX bytes is the largest size allowed, so the long name has to be refused before
         // this file is compressed, or the case would take half a minute.
         fs::resize_file(b.Path("a.bin"), INT32_MAX);  // sparse; takes half a minute to compress
         // The entry name "in\" plus 230 characters is 233 long. In the earlier case, "in\" plus
         // 74 characters gives 77, one over the 76 allowed.
         b.Write("in/" + std::string(230, 'n'), "x");
       },
       {"a.bin", "in"}, "in/" + std::string(230, 'n') + ": its entry name is 233 characters long"},
      {"16377 entries",
       [](Sandbox& b) {
         fs::create_directories(b.Path("many"));
         // 16,377 empty files, one more than the 16,376 entries allowed.
         for (int i = 0; i < 16377; ++i) close(creat(b.Path("many/" + std::to_string(i)).c_str(), 0644));
       },
       {"many"}, "16377 files, more than the 16376 entries"},
      {"file over 2^31-1 bytes",
       [](Sandbox& b) {
         b.Write("huge.bin", "");
         // 2^31 bytes, one past the largest int32.
         fs::resize_file(b.Path("huge.bin"), uintmax_t{1} << 31);
       },
       {"huge.bin"}, "huge.bin: over 2^31-1 bytes"},
      {"missing input", [](Sandbox&) {}, {"missing.txt"}, "missing.txt: cannot read: No such file"},
      // Listed as empty, it reads on for hundreds of gigabytes: a file that never ends.
      {"file growing without end", [](Sandbox&) {}, {"/proc/self/pagemap"},
       access("/proc/self/pagemap", R_OK) == 0 ? "/proc/self/pagemap: grew past 2^31-1 bytes while being read" : ""},
      {"unreadable file",
       [](Sandbox& b) {
         b.Write("in/secret.txt", "x");
         chmod(b.Path("in/secret.txt").c_str(), 0);
       },
       {"in"}, root ? "" : "in/secret.txt: cannot read: Permission denied"},
      {"unreadable directory",
       [](Sandbox& b) {
         b.Write("in/locked/x.txt", "x");
         chmod(b.Path("in/locked").c_str(), 0);
       },
       {"in"}, root ? "" : "in/locked: cannot read the directory"},
      {"two entries of one name",
       [](Sandbox& b) {
         // Inputs a/x and b/x both give entry names under x\, and they collide when case is
         // ignored.
         b.Write("a/x/READ.ME", "1");
         b.Write("b/x/read.me", "2");
       },
       {"a/x", "b/x"}, "b/x/read.me: its entry name x\\read.me is already taken by a/x/READ.ME"},
      {"the output is an input (OUT forgotten)", [](Sandbox& b) { b.Write("notes.txt", "more"); },
       {"out.exe", "notes.txt"}, "out.exe: the output is also an input (out.exe)"},
      {"the output lies in the input tree", [](Sandbox& b) { b.Write("in/a.txt", "a"); }, {"."},
       "out.exe: the output is also an input (./out.exe)"},
      {"a file named as a folder, ignoring case",
       [](Sandbox& b) {
         // The file X and the folder x take one entry name when case is ignored, so the folder's
         // file is refused.
         b.Write("in/X", "file");
         b.Write("in/x/y", "in a folder");
       },
       {"in"}, "in/x/y: its folder in\\x is the entry of the file in/X in the archive"},
      {"a folder named as a file of a later input",
       [](Sandbox& b) {
         b.Write("a/docs/y", "in a folder");
         b.Write("b/DOCS", "file");
       },
       {"a/.", "b/."}, "b/./DOCS: its entry name DOCS is a folder of a/./docs/y in the archive"},
  };
  for (const auto& c : cases) {
    // The case does not apply on this system.
    if (c.message.empty()) continue;
    Sandbox box;
    c.prepare(box);
    // An existing output lets the case show that a refusal leaves it untouched.
    box.Write("out.exe", "the old file");
    const std::vector<std::string> before = box.Listing();
    std::vector<std::string> args{"create", "--stub", kListingStubPath, "out.exe"};
    args.insert(args.end(), c.inputs.begin(), c.inputs.end());
    const RunResult r = box.Tool(args);
    EXPECT_EQ(r.code, 1) << c.what << ": " << r.err;
    // Contains rather than equality, because several expected messages are only the start of what
    // the tool prints.
    EXPECT_TRUE(Contains(r.err, "vorpa-build: create: " + c.message)) << c.what << ": " << r.err;
    EXPECT_EQ(box.Listing(), before) << c.what;
    EXPECT_EQ(box.Read("out.exe"), "the old file") << c.what;
  }
}

// Ctrl-C, SIGTERM or SIGHUP while create or encode compresses: the program
// ends by the signal and leaves neither the temporary output nor a changed
// old one.
TEST_F(ArchiveCli, AnInterruptedOutputLeavesNothingBehind) {
  box_.Write("out.exe", "the old file");
  box_.Write("zeros.bin", "");
  // 1 GiB of sparse zeros keeps the compressor busy long enough for a signal to arrive mid-write.
  fs::resize_file(box_.Path("zeros.bin"), uintmax_t{1} << 30);  // sparse; takes seconds to compress
  const std::vector<std::string> before = box_.Listing();
  const struct {
    std::vector<std::string> argv;
    int signal;
  } cases[] = {
      {{kToolPath, "create", "--stub", kListingStubPath, "out.exe", "zeros.bin"}, SIGINT},
      {{kToolPath, "create", "--stub", kListingStubPath, "out.exe", "zeros.bin"}, SIGTERM},
      {{kToolPath, "create", "--stub", kListingStubPath, "out.exe", "zeros.bin"}, SIGHUP},
      {{kToolPath, "encode", "zeros.bin", "out.exe"}, SIGINT},
      {{kToolPath, "encode", "zeros.bin", "out.exe"}, SIGTERM},
  };
  for (const auto& [argv, signal] : cases) {
    SCOPED_TRACE(argv[1] + " " + sigabbrev_np(signal));
    PtySession session(argv, box_.Path(""));
    // Waits until the sandbox listing changes, which means the temporary output has appeared.
    // Draining keeps the terminal's buffer from filling and blocking the tool, and the assert
    // catches a tool that ends first.
    while (box_.Listing() == before) {
      session.Drain(std::chrono::milliseconds(1));
      ASSERT_EQ(waitpid(session.pid(), nullptr, WNOHANG), 0) << "ended before its output was under way";
    }
    if (signal == SIGINT) {
      // Ctrl-C is typed into the terminal, so SIGINT arrives through the terminal's line
      // discipline as it would for a user.
      session.Type("\x03");
    } else {
      session.Signal(signal);
    }
    const int status = session.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << "\n" << session.Output();
    EXPECT_EQ(WTERMSIG(status), signal);
    // The temporary file is gone and the old output is unchanged after the signal ends the tool.
    EXPECT_EQ(box_.Listing(), before);
    EXPECT_EQ(box_.Read("out.exe"), "the old file");
  }
}

// A file whose size changed since it was listed (here one listed as empty) is
// stored as read, and the user is told.
TEST_F(ArchiveCli, AFileChangedWhileReadIsStoredAsReadWithAWarning) {
  // /proc/self/status lists with size 0 but reads as more, so the tool sees a file that changed
  // while it was read.
  const RunResult r = box_.Tool({"create", "--stub", kListingStubPath, "out.exe", "/proc/self/status"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Contains(r.err, "vorpa-build: create: /proc/self/status: changed while being read; stored as read, "))
      << r.err;
  EXPECT_TRUE(Contains(r.err, " bytes (0 when listed)")) << r.err;
  const RunResult listed = box_.Run({box_.Path("out.exe").string()});
  EXPECT_TRUE(Contains(listed.out, "\nstatus\t")) << listed.out;
  // The stub prints the name, a tab and then the size, so "status\t0\t" would mean the listed size
  // was stored instead of the bytes read.
  EXPECT_FALSE(Contains(listed.out, "\nstatus\t0\t")) << listed.out;
}

// An output reached through a symbolic link is written where the link leads,
// as a shell's redirection writes it: /dev/stdout redirected to a file, or a
// link to the real name. The link stays.
TEST_F(ArchiveCli, AnOutputThroughALinkReplacesTheFileItLeadsTo) {
  WriteInput("in/a.txt", "a");
  box_.Write("sub/real.exe", "the old file");
  // The relative target is resolved from the link's directory, so the link leads to sub/real.exe.
  fs::create_symlink("sub/real.exe", box_.Path("link.exe"));
  RunResult r = box_.Tool({"create", "--stub", kListingStubPath, "link.exe", "in"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(box_.Path("link.exe")));
  // Exactly three entries: the link was not replaced by a file and no temporary file was left
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(box_.Path("")), fs::directory_iterator()), 3);  // in, link.exe, sub
  EXPECT_EQ(std::distance(fs::directory_iterator(box_.Path("sub")), fs::directory_iterator()), 1);
  EXPECT_TRUE(Contains(box_.Run({box_.Path("sub/real.exe").string()}).out, "\nin\\a.txt\t1\t"));

  // Standard output redirected to a file, or piped on: the closing line goes
  // to standard error then, not into the self-extractor.
  const bool stdout_is_link = fs::is_symlink("/dev/stdout");
  for (const char* redirect : {" >got.exe", " | cat >got.exe"}) {
    r = box_.Shell("$T create --stub " + kListingStubPath + " /dev/stdout in" + redirect);
    ASSERT_EQ(r.code, 0) << redirect << ": " << r.err;
    EXPECT_EQ(fs::is_symlink("/dev/stdout"), stdout_is_link);
    EXPECT_TRUE(Contains(r.err, "/dev/stdout: 1 file, ")) << redirect << ": " << r.err;
    // The closing summary line must not end up inside the archive bytes.
    EXPECT_FALSE(Contains(box_.Read("got.exe"), "/dev/stdout: 1 file")) << redirect;
    // The shell redirection creates got.exe without the execute bit, so it is added before running
    // it.
    fs::permissions(box_.Path("got.exe"), fs::perms::owner_exec, fs::perm_options::add);
    EXPECT_TRUE(Contains(box_.Run({box_.Path("got.exe").string()}).out, "\nin\\a.txt\t1\t")) << redirect;
  }
}

// A fifo (or a device, /dev/stdout) is written as it is: renaming the new
// file over it would have replaced the fifo, and the reader waits for ever.
TEST_F(ArchiveCli, AnOutputThatIsAFifoIsWrittenThrough) {
  WriteInput("in/a.txt", "a");
  // The tool writes into the fifo in the background while cat reads it. timeout bounds a reader
  // that would otherwise wait for ever, and the final test -p checks that pipe is still a fifo.
  const RunResult r = box_.Shell("mkfifo pipe && { $T create --stub " + kListingStubPath +
                                 " pipe in & } && timeout 20 cat pipe >got.exe && wait $! && test -p pipe");
  ASSERT_EQ(r.code, 0) << r.err;
  fs::permissions(box_.Path("got.exe"), fs::perms::owner_exec, fs::perm_options::add);
  const RunResult listed = box_.Run({box_.Path("got.exe").string()});
  EXPECT_TRUE(Contains(listed.out, "\nin\\a.txt\t1\t")) << listed.out;
}

// A real tree often holds several names no extraction could write: one run
// names them all, not just the first.
TEST_F(ArchiveCli, EveryFileThatCannotBeStoredIsNamedAtOnce) {
  // A 74-character name gives a 77-character entry directly under in, and an 81-character entry
  // under in\sub\.
  const std::string long_name(74, 'n');
  WriteInput("in/" + long_name, "x");
  WriteInput("in/fine.txt", "x");
  WriteInput("in/sub/" + long_name, "x");
  WriteInput("in/tab\there", "x");
  const RunResult r = box_.Tool({"create", "--stub", kListingStubPath, "out.exe", "in"});
  EXPECT_EQ(r.code, 1);
  // Each refused file gets its own line, followed by a count. fine.txt is not mentioned.
  EXPECT_EQ(r.err, "vorpa-build: create: in/" + long_name + ": its entry name is 77 characters long; the stub "
                   "extracts at most 76\n"
                   "vorpa-build: create: in/sub/" + long_name + ": its entry name is 81 characters long; the stub "
                   "extracts at most 76\n"
                   "vorpa-build: create: in/tab\there: the stub refuses this name (a \".\", \"..\" or empty part, a "
                   "':', one of * ? < > | \" or a control character)\n"
                   "vorpa-build: create: 3 files cannot be stored\n");
  // With any file refused, no output is created at all.
  EXPECT_FALSE(fs::exists(box_.Path("out.exe")));
}

TEST_F(ArchiveCli, StubsWithoutExactlyOneSlotAreRefused) {
  box_.Write("in.txt", "x");
  box_.Write("plain-stub", "MZ nothing to patch");
  // A real stub followed by a second marker and digits, so the slot occurs twice.
  box_.Write("double-stub", ReadHostFile(kListingStubPath) + kMarker + "000000000");
  const struct {
    const char* stub;
    std::string message;
  } cases[] = {
      {"plain-stub", "plain-stub: no string-1 slot (the marker is missing)"},
      {"double-stub", "double-stub: the string-1 marker occurs more than once"},
      {"no-such-stub", "the stub: cannot open no-such-stub: No such file"},
      {".", "the stub: .: not a file"},
  };
  for (const auto& c : cases) {
    const RunResult r = box_.Tool({"create", "--stub", c.stub, "out.exe", "in.txt"});
    EXPECT_EQ(r.code, 1) << c.stub;
    EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    EXPECT_FALSE(fs::exists(box_.Path("out.exe"))) << c.stub;
  }
  // A device is refused before it is read: /dev/zero would be read without end.
  // The address-space cap makes that end soon; AddressSanitizer's shadow memory
  // alone takes far more address space, so its build goes without (the
  // test's timeout still ends a read without end).
#ifdef __SANITIZE_ADDRESS__
  const std::string address_space_cap = "true";
#else
  // ulimit -v counts KiB, so this caps the address space at about 3.8 GiB.
  const std::string address_space_cap = "ulimit -v 4000000";
#endif
  const RunResult zero = box_.Shell(address_space_cap + "; $T create --stub /dev/zero out.exe in.txt");
  EXPECT_EQ(zero.code, 1);
  EXPECT_TRUE(Contains(zero.err, "vorpa-build: create: the stub: /dev/zero: not a file")) << zero.err;
  // An OUT that is a directory is refused before the inputs are read (this
  // one reads on for hundreds of gigabytes).
  if (access("/proc/self/pagemap", R_OK) == 0) {
    fs::create_directory(box_.Path("dir"));
    // pagemap as the input would keep reading for a very long time if the output were checked only
    // after the inputs were read.
    const RunResult dir = box_.Tool({"create", "--stub", kListingStubPath, "dir", "/proc/self/pagemap"});
    EXPECT_EQ(dir.code, 1);
    EXPECT_TRUE(Contains(dir.err, "vorpa-build: create: cannot create dir: Is a directory")) << dir.err;
  }
  const RunResult r = box_.Tool({"create", "--stub", kListingStubPath, "no/dir/out.exe", "in.txt"});
  EXPECT_EQ(r.code, 1);
  // The temporary file is created beside the output, so a missing directory fails at that step.
  EXPECT_TRUE(Contains(r.err, "cannot create a temporary file beside no/dir/out.exe")) << r.err;
}

TEST_F(ArchiveCli, DefaultStubIsTheOneNextToTheTool) {
  WriteInput("in/a.txt", "a");
  fs::create_directories(box_.Path("bin"));
  fs::copy_file(kToolPath, box_.Path("bin/vorpa-build"));
  fs::permissions(box_.Path("bin/vorpa-build"), fs::perms::owner_exec, fs::perm_options::add);
  const std::string tool = box_.Path("bin/vorpa-build").string();

  RunResult r = box_.Run({tool, "create", "out.exe", "in"});
  // With no stub beside the copied tool and no --stub option, the tool exits with code 2 and its
  // usage names --stub.
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(Contains(r.err, "--stub PATH")) << r.err;
  EXPECT_FALSE(fs::exists(box_.Path("out.exe")));

  // A stub named vorpa-sfx in the tool's own directory becomes the default.
  fs::copy_file(kListingStubPath, box_.Path("bin/vorpa-sfx"));
  r = box_.Run({tool, "create", "out.exe", "in"});
  ASSERT_EQ(r.code, 0) << r.err;
  const RunResult stub_run = box_.Run({box_.Path("out.exe").string()});
  EXPECT_EQ(stub_run.code, 0);
  EXPECT_TRUE(Contains(stub_run.out, "\nin\\a.txt\t1\t")) << stub_run.out;
}

// --best: the same entries, smaller data, and an archive that tests sound.
TEST_F(ArchiveCli, BestParseMakesASmallerSoundArchive) {
  std::string text;
  for (int i = 0; text.size() < 200'000; ++i) {
    // Phrases repeat with numbers cycling through 977 values, which gives the better parse long
    // matches to find.
    text += "entry " + std::to_string(i % 977) + " of the " + (i % 3 ? "archive" : "directory") + " list\n";
  }
  WriteInput("in/a.txt", text);
  WriteInput("in/b.bin", std::string(5000, '\7'));
  for (const char* out : {"plain.exe", "best.exe"}) {
    std::vector<std::string> args = {"create", "--stub", kListingStubPath, out, "in"};
    // --best goes right after the command, before the output name.
    if (std::string(out) == "best.exe") args.insert(args.begin() + 1, "--best");
    const RunResult created = box_.Tool(args);
    ASSERT_EQ(created.code, 0) << created.err;
    const RunResult tested = box_.Tool({"test", out});
    EXPECT_EQ(tested.code, 0) << tested.out << tested.err;
    EXPECT_EQ(tested.out, std::string("2 entries tested, no errors in ") + out + "\n");
  }
  // The best parse must save more than 1000 bytes over the plain one.
  EXPECT_LT(box_.Read("best.exe").size() + 1000, box_.Read("plain.exe").size());
}

TEST_F(ArchiveCli, UsageAndHelp) {
  const struct {
    std::vector<std::string> args;
    int code;
    const char* in_stdout;
    const char* in_stderr;
  } cases[] = {
      {{"--help"}, 0, "create [--best] OUT INPUT...", ""},
      {{"create", "--help"}, 0, "an empty directory is not kept", ""},
      {{"list", "--help"}, 0, "usage: vorpa-build list FILE", ""},
      {{"test", "-h"}, 0, "usage: vorpa-build test FILE", ""},
      {{"create"}, 2, "", "create: missing operands (see vorpa-build create --help)"},
      {{"create", "out.exe"}, 2, "", "create: missing operands"},
      {{"create", "--bogus", "out.exe", "in"}, 2, "", "create: unknown option --bogus"},
      {{"create", "out.exe", "in", "--stub"}, 2, "", "create: option --stub needs a value"},
      {{"list"}, 2, "", "list: missing operands"},
      {{"list", "a", "b"}, 2, "", "list: too many operands"},
      {{"test", "a", "b"}, 2, "", "test: too many operands"},
      {{"list", "missing.exe"}, 1, "", "list: cannot open missing.exe: No such file"},
      {{"test", "missing.exe"}, 1, "", "test: cannot open missing.exe: No such file"},
      {{"extract", "--help"}, 0, "usage: vorpa-build extract FILE [-d DIR]", ""},
      {{"extract", "-h"}, 0, "--skip-existing   keep existing files without asking", ""},
      {{"encode", "--help"}, 0, "usage: vorpa-build encode [--best] [IN [OUT]]", ""},
      {{"decode", "--help"}, 0, "usage: vorpa-build decode [IN [OUT]]", ""},
      {{"extract"}, 2, "", "extract: missing operands (see vorpa-build extract --help)"},
      {{"encode", "a", "b", "c"}, 2, "", "encode: too many operands (see vorpa-build encode --help)"},
      {{"decode", "--bogus"}, 2, "", "decode: unknown option --bogus (see vorpa-build decode --help)"},
      {{"decode", "--best"}, 2, "", "decode: unknown option --best"},
  };
  for (const auto& c : cases) {
    const RunResult r = box_.Tool(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[0];
    EXPECT_TRUE(Contains(r.out, c.in_stdout)) << c.args[0] << ": " << r.out;
    // An empty in_stderr requires standard error to be empty. An empty in_stdout matches any
    // output, since every string contains the empty one.
    EXPECT_TRUE(*c.in_stderr ? Contains(r.err, c.in_stderr) : r.err.empty()) << c.args[0] << ": " << r.err;
  }
}

}  // namespace
