#include "tools/vorpa_build/console_progress.h"

#include <cstdint>

namespace {

// Truncated like the progress window's figure; an archive of nothing is done.
int Percent(int32_t done, int32_t total) {
  return total > 0 ? static_cast<int>(static_cast<int64_t>(done) * 100 / total) : 100;
}

}  // namespace

ConsoleProgress::~ConsoleProgress() {
  if (!shown_.empty()) std::fputs("\r\033[K", out_);
  std::fflush(out_);
}

ProgressProc ConsoleProgress::Reporter() {
  return [this](const ShortString& file, int32_t, int32_t, int32_t total_done, int32_t total, bool&) {
    Show(file, total_done, total);
  };
}

// Redrawn only when the text changes: a block is written every kilobyte.
void ConsoleProgress::Show(const ShortString& file, int32_t total_done, int32_t total) {
  std::string line = std::to_string(Percent(total_done, total)) + "% " + file.str();
  if (line == shown_) return;
  shown_ = std::move(line);
  std::fprintf(out_, "\r\033[K%s", shown_.c_str());
  std::fflush(out_);
}
