#include "console/progress_line.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);
constexpr size_t kItemWidth = 50;
}  // namespace

ProgressLine::ProgressLine(std::string_view action, uint64_t total)
    : action_(action), total_(total), terminal_(isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

ProgressLine::~ProgressLine() {
  if (shown_) std::fputs("\r\x1b[K", stderr);
}

void ProgressLine::Update(uint64_t done, std::string_view item) {
  if (!terminal_) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < kQuietStart || (shown_ && now - last_draw_ < kRedrawInterval)) return;
  last_draw_ = now;
  shown_ = true;
  const unsigned percent = total_ ? static_cast<unsigned>(done * 100 / total_) : 100;
  // A long name keeps its end, cut where a UTF-8 character begins.
  size_t cut = item.size() > kItemWidth ? item.size() - kItemWidth + 3 : 0;
  while (cut > 0 && cut < item.size() && (static_cast<unsigned char>(item[cut]) & 0xC0) == 0x80) ++cut;
  const std::string shown = cut > 0 ? "..." + std::string(item.substr(cut)) : std::string(item);
  std::fprintf(stderr, "\r\x1b[K%.*s %3u%%  %s", static_cast<int>(action_.size()), action_.data(), percent,
               shown.c_str());
  std::fflush(stderr);
}
