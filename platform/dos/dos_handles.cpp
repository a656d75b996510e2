#include "platform/dos/dos_handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"

namespace {

constexpr uint8_t kProtected = faReadOnly | faHidden | faSysFile;

int16_t HandleOrError(int fd) {
  if (fd < 0) return static_cast<int16_t>(-DosErrorOfErrno(errno));
  if (fd > INT16_MAX) {
    close(fd);
    return -kDosTooManyOpenFiles;
  }
  return static_cast<int16_t>(fd);
}

}  // namespace

int16_t DosOpen(std::string_view name, uint8_t mode) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path) return -kDosPathNotFound;
  if (!path->exists) return -kDosFileNotFound;
  auto attributes = HostDosAttributes(path->host);
  if (!attributes || (*attributes & faDirectory)) return -kDosAccessDenied;
  int access = mode & 0x07;
  if (access > 2) return -kDosAccessDenied;
  // DOS refuses writing to a read-only file even where the host would allow it.
  if (access != 0 && (*attributes & faReadOnly)) return -kDosAccessDenied;
  int flags = (access == 0 ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR) | O_CLOEXEC;
  return HandleOrError(open(path->host.c_str(), flags));
}

int16_t DosCreate(std::string_view name) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path || path->components.empty()) return -kDosPathNotFound;
  if (path->exists) {
    auto attributes = HostDosAttributes(path->host);
    if (!attributes || (*attributes & (kProtected | faDirectory))) return -kDosAccessDenied;
  }
  int16_t handle = HandleOrError(open(path->host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (handle == -kDosFileNotFound) return -kDosPathNotFound;  // a missing directory on the way
  if (handle >= 0) ClearHostDosAttributes(path->host);
  return handle;
}

int32_t DosRead(int16_t handle, void* buffer, int32_t count) {
  if (count < 0) return -kDosAccessDenied;
  auto* out = static_cast<char*>(buffer);
  int32_t done = 0;
  while (done < count) {
    ssize_t n = read(handle, out + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -DosErrorOfErrno(errno);
    if (n == 0) break;
    done += static_cast<int32_t>(n);
  }
  return done;
}

int32_t DosWrite(int16_t handle, const void* buffer, int32_t count) {
  if (count < 0) return -kDosAccessDenied;
  const auto* in = static_cast<const char*>(buffer);
  int32_t done = 0;
  while (done < count) {
    ssize_t n = write(handle, in + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return done > 0 ? done : -DosErrorOfErrno(errno);
    done += static_cast<int32_t>(n);
  }
  return done;
}

int32_t DosSeek(int16_t handle, int32_t offset, int origin) {
  int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
  if (whence < 0) return -kDosAccessDenied;
  off_t position = lseek(handle, offset, whence);
  if (position < 0) return -DosErrorOfErrno(errno);
  if (position > INT32_MAX) return -kDosAccessDenied;
  return static_cast<int32_t>(position);
}

int16_t DosClose(int16_t handle) { return close(handle) == 0 ? 0 : static_cast<int16_t>(-DosErrorOfErrno(errno)); }

int16_t DosSetDateTime(int16_t handle, uint32_t dos_date_time) {
  auto time = DosDateTimeToTime(dos_date_time);
  if (!time) return -kDosAccessDenied;
  timespec times[2] = {{*time, 0}, {*time, 0}};
  return futimens(handle, times) == 0 ? 0 : static_cast<int16_t>(-DosErrorOfErrno(errno));
}

int16_t DosGetDateTime(int16_t handle, uint32_t& dos_date_time) {
  struct stat st;
  if (fstat(handle, &st) != 0) return static_cast<int16_t>(-DosErrorOfErrno(errno));
  dos_date_time = TimeToDosDateTime(st.st_mtime);
  return 0;
}
