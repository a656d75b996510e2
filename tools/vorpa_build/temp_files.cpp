#include "tools/vorpa_build/temp_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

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

mode_t ExecutableMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0777 & ~mask;
}

}  // namespace

PendingOutput::PendingOutput(std::string target) : target_(std::move(target)) {
  file_ = CreateTemp(target_, temp_path_);
}

PendingOutput::~PendingOutput() {
  if (committed_) return;
  file_.reset();
  unlink(temp_path_.c_str());
}

void PendingOutput::CommitExecutable() {
  if (std::fflush(file_.get()) != 0 || fsync(fileno(file_.get())) != 0) Fail("cannot write", target_);
  if (fchmod(fileno(file_.get()), ExecutableMode()) != 0) Fail("cannot make executable", target_);
  std::FILE* file = file_.release();
  if (std::fclose(file) != 0) Fail("cannot write", target_);
  if (std::rename(temp_path_.c_str(), target_.c_str()) != 0) Fail("cannot create", target_);
  committed_ = true;
}

FilePtr CreateScratchFile(const std::string& beside) {
  std::string path;
  FilePtr file = CreateTemp(beside, path);
  unlink(path.c_str());
  return file;
}

void WriteAll(std::FILE* file, const void* data, size_t count, const std::string& what) {
  if (std::fwrite(data, 1, count, file) != count) Fail("cannot write", what);
}
