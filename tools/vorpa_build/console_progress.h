#pragma once
// A progress reporter for the extraction run that keeps one line on a
// terminal up to date: the share of compressed bytes read and the file
// being written.
#include <cstdio>
#include <string>

#include "extract/progress_reporter.h"

class ConsoleProgress {
 public:
  explicit ConsoleProgress(std::FILE* out) : out_(out) {}
  ~ConsoleProgress();  // clears the line
  ConsoleProgress(const ConsoleProgress&) = delete;
  ConsoleProgress& operator=(const ConsoleProgress&) = delete;

  // The reporter to install; it refers to this object.
  ProgressProc Reporter();

 private:
  void Show(const ShortString& file, int32_t total_done, int32_t total);
  std::FILE* out_;
  std::string shown_;
};
