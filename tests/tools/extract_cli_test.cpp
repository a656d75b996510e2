// vorpa-build extract as a script runs it: a self-extractor file built from an
// archive of the project's own encoder, unpacked byte for byte with dates and
// attributes; existing files, damaged archives and wrong usage.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "resources/string_table.h"
#include "tests/extract/encoded_archive.h"
#include "tests/support/immutable_directory.h"
#include "tests/support/self_extractor_file.h"
#include "tests/tools/sandbox.h"

namespace {

// A stub as the building tool leaves it: some code bytes with the string-1
// slot somewhere inside, patched to the stub's size; the archive behind it.
std::string SelfExtractor(const std::string& archive) {
  constexpr size_t kStubSize = 4000;
  std::string stub = "MZ" + std::string(1500, '\x90');
  stub += std::string(kStringOneSlotMarker) + NineDigits(kStubSize);
  stub.resize(kStubSize, '\xCC');
  return stub + archive;
}

class ExtractCli : public testing::Test {
 protected:
  void WriteFile(const std::string& relative, const std::string& bytes) const { box_.Write(relative, bytes); }
  std::string ReadFile(const std::string& relative) const { return box_.Read(relative); }
  fs::path Path(const std::string& relative) const { return box_.Path(relative); }

  // Runs the tool with `arguments` (shell words) in the sandbox, without a
  // terminal; `limits` are shell commands run first, such as "ulimit -f 40".
  int Run(const std::string& arguments, const std::string& limits = "true") {
    last_ = box_.Shell(limits + " && $T " + arguments);
    return last_.code;
  }
  const std::string& Stderr() const { return last_.err; }

 private:
  Sandbox box_;
  RunResult last_;
};

TEST_F(ExtractCli, RoundTripOfATreeWithDatesAndAttributes) {
  std::vector<ArchivedFile> files = {
      {"README.TXT", "Read me first.\r\n", faArchive, DateTimeValue(1997, 1, 13, 11, 16, 18)},
      {"DOCS\\GUIDE.TXT", VariedBytes(70000, 4), faArchive | faReadOnly, DateTimeValue(2001, 9, 30, 8, 0, 2)},
      {"DOCS\\EMPTY.DAT", "", faArchive, DateTimeValue(2010, 2, 28, 23, 59, 58)},
      {"BIN\\DEEP\\TOOL.BIN", VariedBytes(1024 * 64, 8), faArchive, DateTimeValue(1985, 7, 4, 12, 30, 0)},
  };
  WriteFile("setup.exe", SelfExtractor(EncodedArchive(files)));
  ASSERT_EQ(Run("extract setup.exe -d 'deep dir/with a longer name than DOS would like/out'"), 0) << Stderr();
  EXPECT_EQ(Stderr(), "");
  const std::string out = "deep dir/with a longer name than DOS would like/out/";
  const char* host_names[] = {"README.TXT", "DOCS/GUIDE.TXT", "DOCS/EMPTY.DAT", "BIN/DEEP/TOOL.BIN"};
  const uint32_t dos_times[] = {0x222D5A09, 0x2B3E4001, 0x3C5CBF7D, 0x0AE463C0};
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(host_names[i]);
    EXPECT_EQ(ReadFile(out + host_names[i]), files[i].bytes);
    struct stat st {};
    ASSERT_EQ(stat(Path(out + host_names[i]).c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, DosDateTimeToTime(dos_times[i]));
    EXPECT_EQ(HostDosAttributes(Path(out + host_names[i]).string()), files[i].attributes);
  }
}

TEST_F(ExtractCli, OptionsTurnNamesDatesAndAttributesOff) {
  WriteFile("a.exe", SelfExtractor(EncodedArchive({{"SUB\\A.TXT", "a", faReadOnly | faArchive}})));
  ASSERT_EQ(Run("extract a.exe -d out --no-directories --no-dates --no-attributes"), 0) << Stderr();
  EXPECT_EQ(ReadFile("out/A.TXT"), "a");
  EXPECT_FALSE(fs::exists(Path("out/SUB")));
  EXPECT_EQ(HostDosAttributes(Path("out/A.TXT").string()), 0);
  EXPECT_GT(fs::last_write_time(Path("out/A.TXT")), fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST_F(ExtractCli, ExistingFilesAreKeptUnlessOverwriteIsGiven) {
  WriteFile("a.exe", SelfExtractor(EncodedArchive({{"A.TXT", "new a"}, {"B.TXT", "new b"}})));
  const struct {
    const char* flags;
    const char* a_after;
    const char* in_stderr;
  } cases[] = {
      {"", "old a", "vorpa-build: out/A.TXT exists. Overwrite?; not overwritten (no terminal to ask"},
      {"--skip-existing", "old a", "vorpa-build: out/A.TXT exists. Overwrite?; not overwritten\n"},
      {"--overwrite", "new a", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    fs::remove_all(Path("out"));
    WriteFile("out/A.TXT", "old a");
    ASSERT_EQ(Run(std::string("extract a.exe -d out ") + c.flags), 0) << Stderr();
    EXPECT_EQ(ReadFile("out/A.TXT"), c.a_after);
    EXPECT_EQ(ReadFile("out/B.TXT"), "new b");
    if (*c.in_stderr) {
      EXPECT_NE(Stderr().find(c.in_stderr), std::string::npos) << Stderr();
    } else {
      EXPECT_EQ(Stderr(), "");
    }
  }
}

TEST_F(ExtractCli, FailuresAndWrongUsage) {
  // Names reach the terminal in UTF-8, not as the archive's code page 1252 bytes.
  ArchivedFile damaged("B\xC4" "D.TXT", "ten bytes!");
  damaged.stored_size = 12;
  WriteFile("damaged.exe", SelfExtractor(EncodedArchive({damaged})));
  WriteFile("noslot.exe", std::string(5000, 'x'));
  WriteFile("notarchive.exe", SelfExtractor("garbage"));
  WriteFile("out/FILE", "a file where a directory should go");
  WriteFile("dirfail.exe", SelfExtractor(EncodedArchive({{"FILE\\A.TXT", "a"}})));
  const struct {
    const char* arguments;
    int code;
    const char* in_stderr;
  } cases[] = {
      {"extract damaged.exe -d out", 1, "vorpa-build: Error: The archive is damaged. B\xC3\x84" "D.TXT\n"},
      {"extract noslot.exe", 1, "noslot.exe: no string-1 slot"},
      {"extract notarchive.exe -d fresh/out", 1, "vorpa-build: Error: This is not a valid archive file\n"},
      {"extract dirfail.exe -d out", 1, "vorpa-build: Error: Error writing file. out/FILE/A.TXT\n"},
      {"extract missing.exe", 1, "cannot open missing.exe"},
      {"extract", 2, "extract: missing operands (see vorpa-build extract --help)"},
      {"extract a.exe --overwrite --skip-existing", 2, "--overwrite and --skip-existing exclude each other"},
      {"extract a.exe -d", 2, "option -d needs a value"},
      {"extract a.exe b.exe", 2, "too many operands"},
      {"extract a.exe --frobnicate", 2, "unknown option --frobnicate"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), c.code) << c.arguments;
    EXPECT_NE(Stderr().find(c.in_stderr), std::string::npos) << c.arguments << ": " << Stderr();
  }
  EXPECT_FALSE(fs::exists(Path("fresh"))) << "a target made for an archive that cannot be read";
}

// A target that cannot be made is reported with the reason mkdir gave, not
// with what a later look at the missing directory said.
TEST_F(ExtractCli, ATargetThatCannotBeMadeTellsWhy) {
  WriteFile("a.exe", SelfExtractor(EncodedArchive({{"A.TXT", "a"}})));
  fs::create_directory(Path("locked"));
  ImmutableDirectory locked(Path("locked").string());
  if (!locked.Set()) GTEST_SKIP() << "this file system has no immutable flag for us to set";
  EXPECT_EQ(Run("extract a.exe -d locked/out"), 1);
  EXPECT_NE(Stderr().find("cannot create directory locked/out: Operation not permitted"), std::string::npos)
      << Stderr();
}

// Under a file-size limit a write fails like one on a full disk: the tool
// reports it and ends with 1 (not killed by SIGXFSZ), leaving no file cut short.
TEST_F(ExtractCli, AFileSizeLimitFailsTheWriteInsteadOfEndingTheTool) {
  const std::string big = VariedBytes(100'000, 5);
  WriteFile("big.exe", SelfExtractor(EncodedArchive({{"FIRST.TXT", "first"}, {"BIG.BIN", big}})));
  const std::string limit = "ulimit -f 40";  // 20 KiB in 512-byte blocks
  EXPECT_EQ(Run("extract big.exe -d out", limit), 1) << Stderr();
  EXPECT_NE(Stderr().find("vorpa-build: Error: Error writing file. out/BIG.BIN\n"), std::string::npos) << Stderr();
  EXPECT_EQ(ReadFile("out/FIRST.TXT"), "first");
  EXPECT_FALSE(fs::exists(Path("out/BIG.BIN")));

  WriteFile("stub", SelfExtractor("").substr(0, 4000));
  WriteFile("in/big.bin", big);
  WriteFile("made.exe", "the old file");
  EXPECT_EQ(Run("create --stub stub made.exe in", limit), 1) << Stderr();
  EXPECT_NE(Stderr().find("vorpa-build: create: "), std::string::npos) << Stderr();
  EXPECT_EQ(ReadFile("made.exe"), "the old file");
}

// The two commands meet: a tree made into a self-extractor by `create` comes
// back from `extract` byte for byte, with its modification times (to the DOS
// two-second step) and its DOS attributes.
TEST_F(ExtractCli, CreateThenExtractGivesTheTreeBack) {
  const struct {
    const char* path;
    std::string bytes;
    bool read_only;
  } files[] = {
      {"tree/readme.txt", "Read me first.\n", false},
      {"tree/docs/caf\xC3\xA9.txt", VariedBytes(5000, 3), false},
      {"tree/docs/empty.dat", "", false},
      {"tree/bin/deep/tool.bin", VariedBytes(1200000, 7), false},
      {"tree/locked.txt", "read only", true},
  };
  for (const auto& f : files) {
    WriteFile(f.path, f.bytes);
    struct timespec times[2] = {{1700000000, 0}, {1700000123, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Path(f.path).c_str(), times, 0), 0);
    if (f.read_only) fs::permissions(Path(f.path), fs::perms::owner_write | fs::perms::group_write |
                                                         fs::perms::others_write, fs::perm_options::remove);
  }
  ASSERT_EQ(Run(std::string("create --stub '") + LISTING_STUB + "' setup tree"), 0) << Stderr();
  ASSERT_EQ(Run("extract setup -d out"), 0) << Stderr();
  for (const auto& f : files) {
    SCOPED_TRACE(f.path);
    const std::string extracted = std::string("out/") + f.path;
    EXPECT_EQ(ReadFile(extracted), f.bytes);
    struct stat source {}, copy {};
    ASSERT_EQ(stat(Path(f.path).c_str(), &source), 0);
    ASSERT_EQ(stat(Path(extracted).c_str(), &copy), 0);
    EXPECT_EQ(copy.st_mtime, source.st_mtime - source.st_mtime % 2);
    EXPECT_EQ(HostDosAttributes(Path(extracted).string()), HostDosAttributes(Path(f.path).string()));
    EXPECT_EQ(HostDosAttributes(Path(extracted).string()).value_or(0) & faReadOnly, f.read_only ? faReadOnly : 0);
  }
}

}  // namespace
