#pragma once
// A one-line progress report on standard error for long work: shown only when
// standard error is a terminal and the work has run for a second, redrawn a
// few times a second, and wiped when the work ends.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ProgressLine {
 public:
  ProgressLine(std::string_view action, uint64_t total);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // `done` of the total; `item` is the name being worked on (UTF-8).
  void Update(uint64_t done, std::string_view item);

 private:
  using Clock = std::chrono::steady_clock;
  std::string_view action_;
  uint64_t total_;
  bool terminal_;
  bool shown_ = false;
  Clock::time_point start_;
  Clock::time_point last_draw_;
};

// The line as drawn on a terminal `columns` wide: "action  42%  item", with
// at most 50 characters of the item and never reaching the last column, since
// a line that wraps cannot be taken back by a carriage return. A long item
// keeps its end.
std::string ProgressText(std::string_view action, unsigned percent, std::string_view item, size_t columns);
