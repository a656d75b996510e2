/*
 * Wraps one input or output for a command. A null or "-" name selects stdin or stdout, which this
 * object never closes. A named input is opened with fopen, while a named output is a PendingOutput
 * whose stream file_ only borrows. Close either commits the pending output or flushes, and for an
 * owned stream closes, reporting any error. The destructor closes only an owned input that is
 * still open; an uncommitted output is discarded by PendingOutput's own destructor.
 */
#include "tools/vorpa_build/std_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {
bool IsStandard(const char* name) { return name == nullptr || std::strcmp(name, "-") == 0; }
}  // namespace

StdFile::StdFile(const char* name, Mode mode)
    : file_(nullptr), owned_(!IsStandard(name)),
      name_(owned_ ? name : mode == Mode::kRead ? "standard input" : "standard output") {
  if (!owned_) {
    file_ = mode == Mode::kRead ? stdin : stdout;
    return;
  }
  if (mode == Mode::kWrite) {
    file_ = pending_.emplace(name).file();
    return;
  }
  file_ = std::fopen(name, "rb");
  if (!file_) Fail("cannot open");
}

StdFile::~StdFile() {
  // A pending output's stream is closed by PendingOutput, not here.
  if (owned_ && file_ && !pending_) std::fclose(file_);
}

size_t StdFile::Read(void* dest, size_t capacity) {
  const size_t got = std::fread(dest, 1, capacity, file_);
  // A result of 0 with the error flag set is a failure; 0 without it is the end of the input. An
  // error after a partial read shows up on the next call, because the flag stays set.
  if (got == 0 && std::ferror(file_)) Fail("cannot read");
  return got;
}

void StdFile::Write(const void* src, size_t count) {
  if (std::fwrite(src, 1, count, file_) != count) Fail("cannot write");
}

void StdFile::Close() {
  if (pending_) {
    // The stream belongs to the pending output, which closes it inside Commit. Clearing file_
    // first keeps this object from touching it afterwards, even when Commit throws.
    file_ = nullptr;
    pending_->Commit();
    return;
  }
  // Standard output is flushed so that write errors are reported, but it is not closed.
  if (std::fflush(file_) != 0) Fail("cannot write");
  if (owned_) {
    std::FILE* file = file_;
    // file_ is cleared before fclose so the destructor never closes the stream a second time, even
    // when fclose fails.
    file_ = nullptr;
    if (std::fclose(file) != 0) Fail("cannot write");
  }
}

// Returns false once the file has been closed.
bool StdFile::IsTerminal() const { return file_ && isatty(fileno(file_)); }

void StdFile::Fail(const char* action) const {
  throw std::runtime_error(std::string(action) + " " + name_ + ": " + std::strerror(errno));
}
