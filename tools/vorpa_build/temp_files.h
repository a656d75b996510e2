#pragma once
// Temporary files beside the output, so that the output appears whole or not
// at all: a pending output renamed over its target on commit and removed on
// every other way out (Ctrl-C, SIGTERM and SIGHUP included), and a scratch
// file that never has a name. A target that is a device, pipe or terminal is
// written directly: it cannot be replaced, and a rename would replace it. A
// symbolic link is followed, as a shell's redirection follows it.
#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/runtime/interrupt_guard.h"

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

class PendingOutput {
 public:
  // Creates the temporary file in the target's directory; throws std::runtime_error.
  explicit PendingOutput(std::string target);
  ~PendingOutput();
  PendingOutput(const PendingOutput&) = delete;
  PendingOutput& operator=(const PendingOutput&) = delete;

  std::FILE* file() const { return file_.get(); }
  // Writes everything out, gives it the permissions a new file gets (with
  // execute permission for a program, as far as the umask allows) and renames
  // it to the target. Throws on failure; the temporary file goes.
  void Commit();
  void CommitExecutable();

 private:
  void CommitWithMode(mode_t mode);
  // Stands while the output is pending: Ctrl-C, SIGTERM and SIGHUP are only
  // noted (see ThrowIfInterrupted), and end the program by the signal once
  // the temporary file has gone. Declared first, so it goes last.
  InterruptGuard interrupt_;
  std::string target_;
  std::string replaced_;  // the target, or the file its symbolic link leads to
  std::string temp_path_;
  FilePtr file_;
  bool committed_ = false;
};

// Throws once Ctrl-C, SIGTERM or SIGHUP came while an output is pending, so
// that the work stops and unwinding removes the temporary file; the program
// then ends by that signal.
void ThrowIfInterrupted();

// An unnamed read-write file in the directory of `beside` (in $TMPDIR or /tmp
// when `beside` is a device or pipe); gone when closed.
FilePtr CreateScratchFile(const std::string& beside);

// Writes `count` bytes or throws std::runtime_error naming `what`.
void WriteAll(std::FILE* file, const void* data, size_t count, const std::string& what);
