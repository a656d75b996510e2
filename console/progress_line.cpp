#include "console/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);
constexpr size_t kItemWidth = 50;
constexpr size_t kDefaultColumns = 80;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters, not bytes: each UTF-8 sequence takes one column.
size_t Columns(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

// The last `count` characters of `text`.
std::string_view LastColumns(std::string_view text, size_t count) {
  size_t at = text.size();
  while (at > 0 && count > 0) {
    --at;
    if (!IsContinuationByte(text[at])) --count;
  }
  return text.substr(at);
}

// Asked at every redraw: the terminal may be resized during the work.
size_t TerminalColumns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return kDefaultColumns;
  return size.ws_col;
}
}  // namespace

std::string ProgressText(std::string_view action, unsigned percent, std::string_view item, size_t columns) {
  char number[16];
  std::snprintf(number, sizeof number, "%u%%", percent);
  char padded[24];
  std::snprintf(padded, sizeof padded, " %4s  ", number);
  std::string text = std::string(action) + padded;
  const size_t used = Columns(text);
  // Too narrow for the action: the percentage alone, where it fits.
  if (used >= columns) return std::string(number).size() < columns ? number : "";
  const size_t room = std::min(kItemWidth, columns - used - 1);
  if (Columns(item) <= room) return text + std::string(item);
  if (room > 3) text += "..." + std::string(LastColumns(item, room - 3));
  return text;
}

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
  std::fprintf(stderr, "\r\x1b[K%s", ProgressText(action_, percent, item, TerminalColumns()).c_str());
  std::fflush(stderr);
}
