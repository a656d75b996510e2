// The extraction run: the read routine's limits, whole runs with progress
// reports, cancellation, and the failures that stop a run with a box.
#include "extract/extraction_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "archive/extraction_state.h"
#include "archive/string_list.h"
#include "codec/stream_format.h"
#include "extract/entry_data.h"
#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_handles.h"
#include "platform/win16/kernel.h"
#include "tests/extract/extraction_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

// The same size EncodedArchive records for an entry, so tests can predict the progress totals and
// the byte counters from the bytes alone.
int32_t CompressedSize(const std::string& bytes) {
  return static_cast<int32_t>(codec::EncodeBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}).size());
}

struct ProgressCall {
  std::string file;
  int32_t file_done, file_size, total_done, total;
};

class ExtractionRun : public ExtractionTest {
 protected:
  // Records every report; `on_report` may act like the window's Cancel button.
  void RecordProgress(std::function<void(const ProgressCall&)> on_report = {}) {
    // The reporter's bool out-parameter is ignored, so a cancel from here goes through
    // CancelExtract.
    ProgressReporter = [this, on_report](const ShortString& name, int32_t file_done, int32_t file_size,
                                         int32_t total_done, int32_t total, bool&) {
      calls_.push_back({name.str(), file_done, file_size, total_done, total});
      if (on_report) on_report(calls_.back());
    };
  }
  std::vector<ProgressCall> calls_;
};

// GetBytes reads at most asked bytes of the current entry, never past FFileSize, and adds what it
// got to FFileTotal and FGrandTotal. For example, size 1100 with 1000 done gives 100 of the 1024
// asked. Done at or past the size, FCancel set, or a bad handle all give 0. The largest block asks
// 32767, but the 5000-byte file ends first.
TEST_F(ExtractionRun, GetBytesStopsAtTheEntryEndOnCancelAndOnReadErrors) {
  Write("DATA.BIN", std::string(5000, 'd'));
  FInputFile = DosOpen("C:\\DATA.BIN", 0x40);
  ASSERT_GE(FInputFile, 0);
  const struct {
    const char* what;
    int32_t size, done;
    bool cancel;
    HFILE file;  // -2: the open data file
    uint16_t asked, got;
  } cases[] = {
      {"more than asked remains", 3000, 0, false, -2, 1024, 1024},
      {"less than asked remains", 1100, 1000, false, -2, 1024, 100},
      {"nothing remains", 1100, 1100, false, -2, 1024, 0},
      {"past the limit", 10, 20, false, -2, 1024, 0},
      {"cancelled", 3000, 0, true, -2, 1024, 0},
      {"read error", 3000, 0, false, 999, 1024, 0},
      {"largest block", 40000, 0, false, -2, 32767, 5000},  // the file ends first
  };
  uint8_t buffer[32767];
  for (const auto& c : cases) {
    FFileSize = c.size;
    FFileTotal = c.done;
    // Starting at 7 shows that GetBytes adds to FGrandTotal rather than setting it.
    FGrandTotal = 7;
    FCancel = c.cancel;
    const HFILE input = FInputFile;
    // Handle 999 stands in only for the read-error row; the open file is put back after the call,
    // so later rows and CloseArchive use it.
    if (c.file != -2) FInputFile = c.file;
    // Every row reads from the start of the file, so its 5000 bytes bound only the largest block.
    _llseek(input, 0, 0);
    // 12345 shows that GetBytes really wrote got, even when it gives 0.
    uint16_t got = 12345;
    GetBytes(buffer, c.asked, got);
    FInputFile = input;
    EXPECT_EQ(got, c.got) << c.what;
    EXPECT_EQ(FFileTotal, c.done + c.got) << c.what;
    EXPECT_EQ(FGrandTotal, 7 + c.got) << c.what;
  }
  // The cancelled row left the global flag set; it is cleared so it does not carry into later
  // tests.
  FCancel = false;
  CloseArchive();
}

// An empty archive succeeds without a box and without making OUT. Bytes that are no archive at all
// fail with one box and leave the string list empty.
TEST_F(ExtractionRun, EmptyArchiveAndInvalidArchive) {
  MakeArchive({});
  EXPECT_TRUE(Extract());
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_FALSE(Exists("OUT"));
  sfx_.reset();
  sfx_.emplace(drives_, "not an archive");
  EXPECT_FALSE(Extract());
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "This is not a valid archive file");
  EXPECT_EQ(StrGetCount(), 0);
}

// A missing FFileName makes OpenArchive return false after one box naming the cause.
TEST_F(ExtractionRun, OpenArchiveFailureIsReported) {
  FFileName = "C:\\MISSING.EXE";
  EXPECT_FALSE(OpenArchive());
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].owner, 0);
  EXPECT_EQ(boxes_.shown()[0].text, "Error opening archive file.\r\nFile not found");
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
  EXPECT_EQ(boxes_.shown()[0].style, 0x30u);
}

// The entries are empty, exactly 37 blocks of 1024 bytes, and an odd 3001 bytes. Progress counts
// compressed bytes: every report carries the sum of the three sizes, and total_done never goes
// back. BLOCKS.BIN reports at least once per block, and its last report shows it complete.
TEST_F(ExtractionRun, EntriesOfEverySizeAndTheirProgressReports) {
  const std::string blocks = VariedBytes(1024 * 37, 5);
  const std::string odd = VariedBytes(3001, 9);
  MakeArchive({{"EMPTY.TXT", ""}, {"DIR\\BLOCKS.BIN", blocks}, {"ODD.BIN", odd}});
  RecordProgress();
  ASSERT_TRUE(Extract());
  EXPECT_EQ(hdlgProgress, kProgressWindow);
  EXPECT_TRUE(Exists("OUT/EMPTY.TXT"));
  EXPECT_EQ(Read("OUT/EMPTY.TXT"), "");
  EXPECT_EQ(Read("OUT/DIR/BLOCKS.BIN"), blocks);
  EXPECT_EQ(Read("OUT/ODD.BIN"), odd);

  const int32_t sizes[] = {CompressedSize(""), CompressedSize(blocks), CompressedSize(odd)};
  const int32_t total = sizes[0] + sizes[1] + sizes[2];
  ASSERT_FALSE(calls_.empty());
  EXPECT_EQ(calls_.front().file, "C:\\OUT\\EMPTY.TXT");  // an empty entry still reports once
  int32_t last_total_done = 0;
  for (const ProgressCall& call : calls_) {
    EXPECT_EQ(call.total, total);
    EXPECT_GE(call.total_done, last_total_done);
    last_total_done = call.total_done;
  }
  // Searching from the end finds BLOCKS.BIN's last report.
  const ProgressCall& blocks_end = *std::find_if(calls_.rbegin(), calls_.rend(), [](const ProgressCall& c) {
    return c.file == "C:\\OUT\\DIR\\BLOCKS.BIN";
  });
  EXPECT_EQ(blocks_end.file_done, sizes[1]);
  EXPECT_EQ(blocks_end.file_size, sizes[1]);
  EXPECT_GE(std::count_if(calls_.begin(), calls_.end(),
                          [](const ProgressCall& c) { return c.file == "C:\\OUT\\DIR\\BLOCKS.BIN"; }),
            37);
  EXPECT_EQ(calls_.back().file, "C:\\OUT\\ODD.BIN");
  EXPECT_EQ(calls_.back().total_done, total);
  EXPECT_EQ(FGrandTotal, FTotalBytes);
}

// CancelExtract from inside a report, once more than a third of the compressed total is done,
// lands during BIG.BIN. The partial file is deleted, BEFORE.TXT stays, AFTER.TXT never starts,
// FCancel is cleared again, and no box appears.
TEST_F(ExtractionRun, CancelDuringALargeEntryDeletesItKeepsTheOnesBeforeAndStartsNoOther) {
  const std::string big = VariedBytes(3 << 20, 2);
  MakeArchive({{"BEFORE.TXT", "before"}, {"BIG.BIN", big}, {"AFTER.TXT", "after"}});
  RecordProgress([&](const ProgressCall& call) {
    if (call.total_done > call.total / 3) CancelExtract();
  });
  EXPECT_FALSE(Extract());
  EXPECT_FALSE(FCancel);
  EXPECT_LT(FFileTotal, CompressedSize(big));  // cut short indeed
  EXPECT_EQ(Read("OUT/BEFORE.TXT"), "before");
  EXPECT_FALSE(Exists("OUT/BIG.BIN"));
  EXPECT_FALSE(Exists("OUT/AFTER.TXT"));
  EXPECT_TRUE(boxes_.shown().empty());  // a cancel is no damage

  // The next run starts again from the first entry.
  calls_.clear();
  RecordProgress();
  ExtractOptions options;
  // Overwrite is needed because BEFORE.TXT is still there and would otherwise bring a question.
  options.overwrite = true;
  EXPECT_TRUE(Extract(options));
  EXPECT_EQ(calls_.front().file, "C:\\OUT\\BEFORE.TXT");
  // total_done equal to file_done in the first report shows the run's count started again from
  // zero.
  EXPECT_EQ(calls_.front().total_done, calls_.front().file_done);
  EXPECT_EQ(Read("OUT/BIG.BIN"), big);
  EXPECT_EQ(Read("OUT/AFTER.TXT"), "after");
}

// A cancel at the report of an entry's last block comes when the entry is
// whole: it stays, with its date. One that comes earlier cuts the entry short.
TEST_F(ExtractionRun, CancelDuringTheLastEntryStillAnswersFalse) {
  // 20000 varied bytes take several blocks, so the cancel at B.TXT's first report comes before it
  // is whole, and it is deleted. "one block" is whole at its first report and stays. Both runs
  // answer false.
  const struct {
    std::string bytes;
    bool kept;
  } cases[] = {{VariedBytes(20000), false}, {"one block", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    std::filesystem::remove_all(HostPath("OUT"));
    MakeArchive({{"A.TXT", "a"}, {"B.TXT", c.bytes}});
    RecordProgress([](const ProgressCall& call) {
      if (call.file == "C:\\OUT\\B.TXT") CancelExtract();
    });
    EXPECT_FALSE(Extract());
    EXPECT_EQ(Read("OUT/A.TXT"), "a");
    EXPECT_EQ(Exists("OUT/B.TXT"), c.kept);
    if (c.kept) {
      EXPECT_EQ(Read("OUT/B.TXT"), c.bytes);
      struct stat st {};
      stat(HostPath("OUT/B.TXT").c_str(), &st);
      EXPECT_EQ(st.st_mtime, DosDateTimeToTime(0x222D5A09));  // the archived 13 January 1997, 11:16:18
    }
  }
}

// FileSizeLimit holds files to 10000 bytes while in scope, so writing BIG.BIN's 40000 bytes fails
// part-way. The scope ends before the checks, so they run without the limit.
TEST_F(ExtractionRun, WriteFailureStopsTheRunWithItsBox) {
  const std::string big = VariedBytes(40000, 3);
  MakeArchive({{"FIRST.TXT", "first"}, {"BIG.BIN", big}, {"LAST.TXT", "last"}});
  RecordProgress();
  bool result;
  {
    FileSizeLimit limit(10000);
    result = Extract();
  }
  EXPECT_FALSE(result);
  EXPECT_FALSE(FCancel);
  EXPECT_EQ(Read("OUT/FIRST.TXT"), "first");
  EXPECT_FALSE(Exists("OUT/BIG.BIN"));  // cut short: not left to pass for the whole file
  EXPECT_FALSE(Exists("OUT/LAST.TXT"));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].owner, 0);
  EXPECT_EQ(boxes_.shown()[0].text, "Error writing file.\r\nC:\\OUT\\BIG.BIN");
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
  EXPECT_EQ(boxes_.shown()[0].style, 0x30u);
  // Reading stopped at the failure instead of decoding the rest for nothing.
  EXPECT_LT(FFileTotal, CompressedSize(big));
}

// A directory at OUT/B.TXT keeps B.TXT from being created, and the run stops with the write-error
// box. FGrandTotal holds only A.TXT's compressed bytes, so B.TXT's data were never read.
TEST_F(ExtractionRun, TargetThatCannotBeCreatedStopsTheRunBeforeReading) {
  drives_.MakeHostDir('C', "OUT/B.TXT");  // a directory where the file should go
  MakeArchive({{"A.TXT", "a"}, {"B.TXT", "b"}, {"C.TXT", "c"}});
  EXPECT_FALSE(Extract());
  EXPECT_EQ(Read("OUT/A.TXT"), "a");
  EXPECT_FALSE(Exists("OUT/C.TXT"));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Error writing file.\r\nC:\\OUT\\B.TXT");
  EXPECT_EQ(FGrandTotal, CompressedSize("a"));
}

// Stored sizes 11, 9 and 0 are larger than, smaller than, and far below the 10 bytes the data
// decode to. Each gives the damage box naming the entry as archived, with its backslash, and no
// BAD.TXT is left.
TEST_F(ExtractionRun, EntryOfAnotherLengthIsReportedAsDamage) {
  for (int32_t wrong : {11, 9, 0}) {
    SCOPED_TRACE(wrong);
    std::filesystem::remove_all(HostPath("OUT"));
    ArchivedFile damaged("DIR\\BAD.TXT", "ten bytes!");
    damaged.stored_size = wrong;
    MakeArchive({{"GOOD.TXT", "good"}, damaged, {"NEXT.TXT", "next"}});
    ScriptedMessageBox boxes;
    EXPECT_FALSE(Extract());
    EXPECT_EQ(Read("OUT/GOOD.TXT"), "good");
    EXPECT_FALSE(Exists("OUT/DIR/BAD.TXT"));  // a damaged file does not pass for the archived one
    EXPECT_FALSE(Exists("OUT/NEXT.TXT"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "The archive is damaged.\r\nDIR\\BAD.TXT");
    EXPECT_EQ(boxes.shown()[0].caption, "Error");
    EXPECT_EQ(boxes.shown()[0].style, 0x30u);
  }
}

// An entry listed as 1 byte whose data decode to megabytes: the first block
// past the stated size is the damage, so nothing beyond it reaches the disk
// and reading stops there.
TEST_F(ExtractionRun, TheStoredSizeBoundsWhatAnEntryWrites) {
  // At every report the recorder samples LIAR.BIN on disk, and it must never see more than 1 byte.
  // Reading has to stop within the first tenth of the compressed data.
  const std::string big = VariedBytes(1 << 20, 4);
  ArchivedFile liar("LIAR.BIN", big);
  liar.stored_size = 1;
  MakeArchive({liar, {"NEXT.TXT", "next"}});
  std::uintmax_t most_on_disk = 0;
  RecordProgress([&](const ProgressCall&) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(HostPath("OUT/LIAR.BIN"), error);
    if (!error) most_on_disk = std::max(most_on_disk, size);
  });
  EXPECT_FALSE(Extract());
  EXPECT_LE(most_on_disk, 1u);
  EXPECT_LT(FFileTotal, CompressedSize(big) / 10);
  EXPECT_FALSE(Exists("OUT/LIAR.BIN"));
  EXPECT_FALSE(Exists("OUT/NEXT.TXT"));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "The archive is damaged.\r\nLIAR.BIN");
}

TEST_F(ExtractionRun, PathOverTheFileServicesLimitStopsBeforeAnythingIsMade) {
  // "C:\OUT\" is 7 characters; the directory and name make up the rest.
  const std::string fits = "D\\" + std::string(79 - 7 - 2, 'F');
  const std::string too_long = "L\\" + std::string(80 - 7 - 2, 'F');
  MakeArchive({{fits, "fits"}, {too_long, "long"}, {"NEXT.TXT", "next"}});
  EXPECT_FALSE(Extract());
  EXPECT_EQ(Read("OUT/D/" + fits.substr(2)), "fits");
  EXPECT_FALSE(Exists("OUT/L"));
  EXPECT_FALSE(Exists("OUT/NEXT.TXT"));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Path too long.\r\nC:\\OUT\\" + too_long);
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
  EXPECT_EQ(boxes_.shown()[0].style, 0x30u);
}

}  // namespace
