/*
 * Maps a whole regular file read-only. The descriptor is held by a Descriptor that closes it when
 * the constructor ends, whether the constructor returns or throws; the mapping itself stays valid
 * after the close. An empty file is not mapped, because mmap rejects a zero length, so bytes() is
 * then an empty span with null data. Failures throw std::runtime_error carrying the action, the
 * path and errno's text.
 */
#include "tools/vorpa_build/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const char* action, const std::string& path) {
  throw std::runtime_error(std::string(action) + " " + path + ": " + std::strerror(errno));
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

MappedFile::MappedFile(const std::string& path) {
  Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) Fail("cannot open", path);
  struct stat st {};
  if (fstat(fd.get(), &st) != 0) Fail("cannot read", path);
  // Only regular files are mapped: a directory or pipe has no size that a mapping could use.
  if (!S_ISREG(st.st_mode)) throw std::runtime_error(path + ": not a file");
  size_ = static_cast<size_t>(st.st_size);
  if (size_ == 0) return;
  void* map = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd.get(), 0);
  if (map == MAP_FAILED) Fail("cannot read", path);
  data_ = static_cast<const uint8_t*>(map);
}

MappedFile::~MappedFile() {
  // data_ is null for an empty file, so nothing is unmapped in that case.
  if (data_) munmap(const_cast<uint8_t*>(data_), size_);
}
