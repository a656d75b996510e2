// Faults during a run: the heap failing at each of its requests in turn, and
// the target directory turning read-only halfway. Each ends through the
// program's rules (a box and False, or an exception that ends the program),
// gives back every heap block, file and GDI object (checked by Run) and
// changes nothing outside the target.
#include "platform/runtime/heap.h"
#include "tests/hostile/hostile_run.h"
#include "tests/support/immutable_directory.h"

namespace {

TEST_F(HostileRun, OutOfMemoryAtEachRequestOfARun) {
  const std::string archive = EncodedArchive(
      {{"A.TXT", "first"}, {"DOCS\\DEEP\\B.BIN", VariedBytes(5000)}, {"KEEP.TXT", "replaced"}, {"C.TXT", ""}});
  int failed_runs = 0;
  for (uint64_t n = 1; n < 10'000; ++n) {
    SCOPED_TRACE(n);
    std::filesystem::remove_all(drives_.HostPath('C', "OUT"));
    drives_.WriteHostFile('C', "OUT/KEEP.TXT", "the user's file");
    uint64_t requests = 0;
    before_extract_ = [&] {
      requests = HeapRequestCount();
      SetHeapFailureCountdown(n);
    };
    after_extract_ = [&] {
      requests = HeapRequestCount() - requests;
      SetHeapFailureCountdown(0);
    };
    const RunOutcome outcome = Run(archive, {}, {IDYES});
    if (requests < n) {  // no request failed: the run is whole
      EXPECT_TRUE(outcome.result);
      EXPECT_EQ(outcome.exception, "");
      EXPECT_EQ(drives_.ReadHostFile('C', "OUT/DOCS/DEEP/B.BIN"), VariedBytes(5000));
      EXPECT_EQ(drives_.ReadHostFile('C', "OUT/KEEP.TXT"), "replaced");
      EXPECT_GT(failed_runs, 10);
      RecordProperty("failed_runs", failed_runs);
      return;
    }
    ++failed_runs;
    EXPECT_FALSE(outcome.result);
    if (outcome.exception.empty()) {
      // Heap exhaustion while the directory is read makes it invalid.
      ASSERT_FALSE(outcome.boxes.empty());
      EXPECT_EQ(outcome.boxes.back(), InvalidArchiveBox());
    } else {
      EXPECT_EQ(outcome.exception, "EOutOfMemory: Out of memory");
    }
  }
  FAIL() << "no run completed";
}

TEST_F(HostileRun, TargetMadeReadOnlyDuringARun) {
  const std::string big = VariedBytes(100'000);
  const std::string archive = EncodedArchive({{"A.BIN", big}, {"B.TXT", "b"}, {"SUB\\C.TXT", "c"}});
  std::optional<ImmutableDirectory> read_only;
  bool made_read_only = false;
  ProgressReporter = [&](const ShortString&, int32_t, int32_t, int32_t, int32_t, bool&) {
    if (read_only) return;
    read_only.emplace(drives_.HostPath('C', "OUT"));
    made_read_only = read_only->Set();
  };
  after_extract_ = [&] { read_only.reset(); };
  const RunOutcome outcome = Run(archive);
  if (!made_read_only) GTEST_SKIP() << "this file system has no immutable flag for us to set";
  // The file being written stays open and is finished; the next one cannot
  // be created, which stops the run with its box.
  EXPECT_FALSE(outcome.result);
  EXPECT_EQ(outcome.exception, "");
  EXPECT_EQ(outcome.boxes, std::vector<std::string>{"[Error] Error writing file.\r\nC:\\OUT\\B.TXT"});
  EXPECT_EQ(outcome.changes, (std::map<std::string, std::string>{{"C/OUT/A.BIN", "added"}}));
  EXPECT_EQ(drives_.ReadHostFile('C', "OUT/A.BIN"), big);
}

}  // namespace
