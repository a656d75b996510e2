#pragma once
// Sets the immutable flag on a directory, which stops even root from adding a
// name to it (plain permissions do not, and tests run as root here); cleared
// again on the way out.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

class ImmutableDirectory {
 public:
  explicit ImmutableDirectory(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_DIRECTORY)) {}
  ~ImmutableDirectory() {
    if (set_) Apply(false);
    if (fd_ >= 0) close(fd_);
  }
  ImmutableDirectory(const ImmutableDirectory&) = delete;
  ImmutableDirectory& operator=(const ImmutableDirectory&) = delete;
  // False where the file system has no such flag for us to set.
  bool Set() { return set_ = Apply(true); }

 private:
  bool Apply(bool on) {
    int flags = 0;
    if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
  }
  int fd_;
  bool set_ = false;
};
