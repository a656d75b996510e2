// A decompression bomb: an entry of 2 GB in a stream of about 45 MB (the
// stream format expands at most about 48 times: at least 10 bits per 60-byte
// copy). The run must obey Cancel at once and report a full disk.
#include <optional>

#include "codec/symbol_writer.h"
#include "tests/hostile/hostile_run.h"
#include "tests/support/file_size_limit.h"

namespace {

constexpr int32_t kBombSize = 2'000'000'001;  // one literal, then copies of 60
constexpr int kSteadyMatches = 4096;          // by then each copy has the same 10-bit code

// 'B', then copies of 60 bytes at distance 1. Once the copy symbol is the
// most frequent by far, every copy is the same 10 bits, so four copies are the
// same 5 bytes: the writer makes the beginning and one period, the rest is
// that period repeated, and the writer's pending bits and end bit close it.
std::string BombStream() {
  codec::SymbolWriter writer;
  writer.PutLiteral('B');
  for (int i = 0; i < kSteadyMatches; ++i) writer.PutMatch(60, 1);
  const size_t head = writer.bytes().size();
  const codec::SymbolWriter::Mark steady = writer.Save();
  for (int i = 0; i < 4; ++i) writer.PutMatch(60, 1);
  const std::string period(writer.bytes().begin() + static_cast<ptrdiff_t>(head),
                           writer.bytes().begin() + static_cast<ptrdiff_t>(head) + 5);
  writer.Restore(steady);
  writer.Finish();
  const std::string tail(writer.bytes().begin() + static_cast<ptrdiff_t>(head), writer.bytes().end());
  std::string stream(writer.bytes().begin(), writer.bytes().begin() + static_cast<ptrdiff_t>(head));
  const int64_t periods = (kBombSize - 1 - int64_t{kSteadyMatches} * 60) / 240;
  stream.reserve(stream.size() + static_cast<size_t>(periods) * 5 + tail.size());
  for (int64_t i = 0; i < periods; ++i) stream += period;
  return stream + tail;
}

const std::string& BombArchive() {
  static const std::string archive = [] {
    const std::string stream = BombStream();
    ArchiveWriter directory;
    directory.ListBegin()
        .Entry({"BOMB.BIN", kBombSize, static_cast<int32_t>(stream.size()), 0, 0x20, 729037.469652778L})
        .Entry({"AFTER.TXT", 0, 0, 0, 0x20, 729037.469652778L})
        .ListEnd();
    return directory.bytes() + stream;
  }();
  return archive;
}

TEST_F(HostileRun, BombIsTinyAgainstWhatItClaims) {
  EXPECT_LT(BombArchive().size(), 47'000'000u);
  EXPECT_GT(BombArchive().size(), 40'000'000u);
}

// Cancel pressed during the bomb: no further input is read, and the output
// stops within what the input already buffered can expand to (one read
// buffer, at most about 48 times, in output blocks of the same size). A disk
// of 64 MB ends a run that ignored Cancel early, as a write failure.
TEST_F(HostileRun, BombObeysCancelWithinTheInputAlreadyRead) {
  constexpr int kReportsBeforeCancel = 16;
  constexpr int kReportsAfterCancel = 48 + 2;  // the buffered input's blocks and the final flushes
  int reports = 0, reports_after_cancel = 0;
  int32_t read_at_cancel = -1, read_at_end = -1;
  ProgressReporter = [&](const ShortString&, int32_t file_read, int32_t, int32_t, int32_t, bool& cancel) {
    if (read_at_cancel >= 0) {
      ++reports_after_cancel;
      read_at_end = file_read;
    } else if (++reports == kReportsBeforeCancel) {
      read_at_cancel = read_at_end = file_read;
      cancel = true;  // as the progress window's Cancel button does
    }
  };
  std::optional<FileSizeLimit> limit;
  before_extract_ = [&] { limit.emplace(64 << 20); };
  after_extract_ = [&] { limit.reset(); };
  const RunOutcome outcome = Run(BombArchive());
  ASSERT_GT(read_at_cancel, 0) << "the bomb ended before Cancel was pressed";
  EXPECT_EQ(read_at_end, read_at_cancel) << "input read after Cancel";
  EXPECT_LE(reports_after_cancel, kReportsAfterCancel);
  EXPECT_FALSE(outcome.result);
  EXPECT_EQ(outcome.boxes, std::vector<std::string>{});
  EXPECT_EQ(outcome.changes, (std::map<std::string, std::string>{}));  // the entry cut short is deleted
}

TEST_F(HostileRun, BombOnAFullDiskIsReportedAsAWriteFailure) {
  constexpr rlim_t kDiskRoom = 16 << 20;
  std::optional<FileSizeLimit> limit;
  before_extract_ = [&] { limit.emplace(kDiskRoom); };
  after_extract_ = [&] { limit.reset(); };
  const RunOutcome outcome = Run(BombArchive());
  EXPECT_FALSE(outcome.result);
  EXPECT_EQ(outcome.boxes, std::vector<std::string>{"[Error] Error writing file.\r\nC:\\OUT\\BOMB.BIN"});
  EXPECT_EQ(outcome.changes, (std::map<std::string, std::string>{}));  // the entry cut short is deleted
}

}  // namespace
