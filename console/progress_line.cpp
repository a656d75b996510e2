/*
 * Draws a progress line on standard error that overwrites itself. Update limits drawing by elapsed
 * time. ProgressText fits the action, the percentage and the item into the terminal's current
 * width, counting display columns of UTF-8 text rather than bytes, with wide East Asian characters
 * taking two.
 */
#include "console/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/runtime/charset.h"

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);
constexpr size_t kItemWidth = 50;
constexpr size_t kDefaultColumns = 80;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Terminals give East Asian wide characters (a home folder named 文档, say)
// two columns, every other character one.
size_t ColumnsOf(char32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

size_t Columns(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) count += ColumnsOf(NextCharacter(text, at, Charset::Utf8));
  return count;
}

// The longest end of `text` that takes at most `count` columns.
std::string_view LastColumns(std::string_view text, size_t count) {
  size_t kept = text.size();
  for (size_t at = text.size(); at > 0;) {
    --at;
    // Continuation bytes are skipped so that decoding starts at each character's lead byte; for
    // example, "abc" with 2 columns keeps "bc".
    if (IsContinuationByte(text[at])) continue;
    size_t next = at;
    const size_t width = ColumnsOf(NextCharacter(text, next, Charset::Utf8));
    if (width > count) break;
    count -= width;
    kept = at;
  }
  return text.substr(kept);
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
  // "%4s" right-aligns the percentage, so action "extracting" at 42 gives "extracting  42%  ",
  // which is 17 columns.
  std::snprintf(padded, sizeof padded, " %4s  ", number);
  std::string text = std::string(action) + padded;
  const size_t used = Columns(text);
  // Too narrow for the action: the percentage alone, where it fits.
  if (used >= columns) return std::string(number).size() < columns ? number : "";
  // The -1 keeps the last column free. At 80 columns the room is min(50, 62) = 50; at 20 columns
  // it is 2, too small for "..." plus any of the item, so only the action and percentage are
  // drawn.
  const size_t room = std::min(kItemWidth, columns - used - 1);
  if (Columns(item) <= room) return text + std::string(item);
  if (room > 3) text += "..." + std::string(LastColumns(item, room - 3));
  return text;
}

ProgressLine::ProgressLine(std::string_view action, uint64_t total)
    : action_(action), total_(total), terminal_(isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

ProgressLine::~ProgressLine() {
  // The carriage return and ESC [K go back to the line's start and erase it, so later output
  // starts on a clean line; this is skipped when nothing was drawn.
  if (shown_) std::fputs("\r\x1b[K", stderr);
}

void ProgressLine::Update(uint64_t done, std::string_view item) {
  if (!terminal_) return;
  const Clock::time_point now = Clock::now();
  // Nothing is drawn in the first second, so short work leaves no trace; after that there is at
  // most one redraw per 200 ms.
  if (now - start_ < kQuietStart || (shown_ && now - last_draw_ < kRedrawInterval)) return;
  last_draw_ = now;
  shown_ = true;
  // A zero total shows 100%.
  const unsigned percent = total_ ? static_cast<unsigned>(done * 100 / total_) : 100;
  std::fprintf(stderr, "\r\x1b[K%s", ProgressText(action_, percent, item, TerminalColumns()).c_str());
  std::fflush(stderr);
}
