#pragma once
// Temporary files beside the output, so that the output appears whole or not
// at all: a pending output renamed over its target on commit and removed on
// every other way out, and a scratch file that never has a name.
#include <cstdio>
#include <memory>
#include <string>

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
  // Writes everything out, makes it executable (as far as the umask allows)
  // and renames it to the target. Throws on failure; the temporary file goes.
  void CommitExecutable();

 private:
  std::string target_;
  std::string temp_path_;
  FilePtr file_;
  bool committed_ = false;
};

// An unnamed read-write file in the directory of `beside`; gone when closed.
FilePtr CreateScratchFile(const std::string& beside);

// Writes `count` bytes or throws std::runtime_error naming `what`.
void WriteAll(std::FILE* file, const void* data, size_t count, const std::string& what);
