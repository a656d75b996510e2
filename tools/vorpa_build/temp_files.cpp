#include "tools/vorpa_build/temp_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "console/host_directories.h"

namespace {

[[noreturn]] void Fail(const std::string& action, const std::string& path) {
  throw std::runtime_error(action + " " + path + ": " + std::strerror(errno));
}

// mkstemp beside `target`, opened as a stream.
FilePtr CreateTemp(const std::string& target, std::string& path) {
  const std::filesystem::path t(target);
  const std::filesystem::path dir = t.has_parent_path() ? t.parent_path() : ".";
  path = (dir / ("." + t.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(path.data());
  if (fd < 0) Fail("cannot create a temporary file beside", target);
  std::FILE* file = fdopen(fd, "w+b");
  if (!file) {
    const int saved = errno;
    close(fd);
    unlink(path.c_str());
    errno = saved;
    Fail("cannot open", path);
  }
  return FilePtr(file);
}

// What open() would give a new file of these permissions.
mode_t NewFileMode(mode_t requested) {
  const mode_t mask = umask(0);
  umask(mask);
  return requested & ~mask;
}

// A device, pipe or terminal (/dev/null, /dev/stdout, a fifo): renaming over
// it would put a plain file in its place, so it is written as it is.
bool IsStreamTarget(const std::string& target) {
  struct stat st {};
  return stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// The file a new output replaces: the one a symbolic link leads to, as a
// shell's redirection writes it (/dev/stdout redirected to a file, a link to
// the real name); renaming over the link would replace only the link.
std::string ReplacedFile(const std::string& target) {
  struct stat st {};
  if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath(target.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : target;  // a dangling link is replaced itself
}

}  // namespace

PendingOutput::PendingOutput(std::string target) : target_(std::move(target)) {
  // Said now, not after all the work: a directory is never replaced.
  if (std::filesystem::is_directory(target_)) {
    errno = EISDIR;
    Fail("cannot create", target_);
  }
  if (!IsStreamTarget(target_)) {
    replaced_ = ReplacedFile(target_);
    file_ = CreateTemp(replaced_, temp_path_);
    return;
  }
  file_.reset(std::fopen(target_.c_str(), "wb"));
  if (!file_) Fail("cannot open", target_);
}

PendingOutput::~PendingOutput() {
  if (committed_ || temp_path_.empty()) return;
  file_.reset();
  unlink(temp_path_.c_str());
}

void PendingOutput::Commit() { CommitWithMode(NewFileMode(0666)); }

void PendingOutput::CommitExecutable() { CommitWithMode(NewFileMode(0777)); }

void PendingOutput::CommitWithMode(mode_t mode) {
  if (temp_path_.empty()) {
    if (std::fclose(file_.release()) != 0) Fail("cannot write", target_);
    committed_ = true;
    return;
  }
  if (std::fflush(file_.get()) != 0 || fsync(fileno(file_.get())) != 0) Fail("cannot write", target_);
  if (fchmod(fileno(file_.get()), mode) != 0) Fail("cannot set the permissions of", target_);
  std::FILE* file = file_.release();
  if (std::fclose(file) != 0) Fail("cannot write", target_);
  if (std::rename(temp_path_.c_str(), replaced_.c_str()) != 0) Fail("cannot create", target_);
  committed_ = true;
}

void ThrowIfInterrupted() {
  if (Interrupted()) throw std::runtime_error("interrupted");
}

FilePtr CreateScratchFile(const std::string& beside) {
  std::string path;
  // Beside a device or pipe (/dev/stdout) it could not be made but by root:
  // the temporary directory takes it then.
  FilePtr file = CreateTemp(IsStreamTarget(beside) ? HostTempDirectory() + "/vorpa-build" : ReplacedFile(beside), path);
  unlink(path.c_str());
  return file;
}

void WriteAll(std::FILE* file, const void* data, size_t count, const std::string& what) {
  if (std::fwrite(data, 1, count, file) != count) Fail("cannot write", what);
}
