/*
 * Runs one SelfExtract on the console with a ConsoleProgress alive for the whole call. That object
 * points the global ProgressReporter at its own Report, which draws a ProgressLine, calls the
 * run's after_block hook and turns a noted signal into a cancel.
 */
#include "console/console_run.h"

#include <optional>
#include <string>

#include "console/archive_drives.h"
#include "console/progress_line.h"
#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "platform/runtime/interrupt_guard.h"

namespace {

// Installs the console's progress routine for one run and takes it away after.
class ConsoleProgress {
 public:
  explicit ConsoleProgress(const ConsoleRun& run) : run_(run) {
    ProgressReporter = [this](const ShortString& file, int32_t, int32_t, int32_t done, int32_t total, bool& cancel) {
      Report(file, done, total, cancel);
    };
  }
  // Cleared on every way out, exceptions included, so the global reporter never calls into a dead
  // object whose this the lambda captured.
  ~ConsoleProgress() { ProgressReporter = nullptr; }
  ConsoleProgress(const ConsoleProgress&) = delete;
  ConsoleProgress& operator=(const ConsoleProgress&) = delete;

 private:
  void Report(const ShortString& file, int32_t done, int32_t total, bool& cancel) {
    // Made at the first report, so its one-second quiet start counts from the first block; a
    // negative total is taken as 0, which the line shows as 100%.
    if (!line_) line_.emplace(run_.action, static_cast<uint64_t>(total > 0 ? total : 0));
    // A block is a kilobyte: the name is converted once per file, not per block.
    if (file.view() != file_) {
      file_ = file.str();
      shown_ = ShownText(file_);
    }
    line_->Update(static_cast<uint64_t>(done > 0 ? done : 0), shown_);
    if (run_.after_block) run_.after_block();
    if (Interrupted()) cancel = true;
  }

  const ConsoleRun& run_;
  std::optional<ProgressLine> line_;
  std::string file_;
  std::string shown_;
};

}  // namespace

bool RunOnConsole(const ConsoleRun& run) {
  ConsoleProgress progress(run);
  return SelfExtract(0, ShortString(TargetRoot()), run.use_directories,
                     run.existing == ExistingFilePolicy::kOverwrite, run.restore_attributes, run.restore_dates);
}
