#pragma once
// A file opened for a command, or standard input or output when no name (or
// "-") is given. Closed on destruction; errors travel as std::runtime_error
// carrying the file's name. A named output is written beside its target and
// replaces it only on Close, so that a failure or an interrupt leaves neither
// a part of it nor a lost old file (nor an emptied input of the same name).
#include <cstdio>
#include <optional>
#include <string>

#include "tools/vorpa_build/temp_files.h"

class StdFile {
 public:
  enum class Mode { kRead, kWrite };
  StdFile(const char* name, Mode mode);  // name may be null
  ~StdFile();
  StdFile(const StdFile&) = delete;
  StdFile& operator=(const StdFile&) = delete;

  size_t Read(void* dest, size_t capacity);  // 0 at the end
  void Write(const void* src, size_t count);
  // Flushes and closes, reporting a failure that a write left pending; a
  // named output then takes its target's place.
  void Close();
  const std::string& Name() const { return name_; }
  bool IsTerminal() const;

 private:
  [[noreturn]] void Fail(const char* action) const;
  std::optional<PendingOutput> pending_;  // a named output
  std::FILE* file_;
  bool owned_;
  std::string name_;
};
