/*
 * Handle services over host descriptors, where a DOS handle is the host descriptor number itself.
 * Handles opened only for reading get an entry in a process-wide read-ahead map keyed by handle.
 * DosRead serves from that entry and refills it, DosSeek moves within it or restarts it, and
 * DosClose drops it. Write and read-write handles have no entry and go straight to the host.
 */
#include "platform/dos/dos_handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"

namespace {

// An existing file with any of these bits, or a directory, is refused by DosCreate rather than
// truncated.
constexpr uint8_t kProtected = faReadOnly | faHidden | faSysFile;

// Handles opened for reading keep a read-ahead, as DOS kept its sector
// buffers: the archive's directory is read one small value at a time.
constexpr size_t kReadAheadSize = 4096;

struct ReadAhead {
  off_t start = 0;  // file position of bytes[0]; the host's position is start + bytes.size()
  std::vector<char> bytes;
  size_t next = 0;

  off_t position() const { return start + static_cast<off_t>(next); }
  // The end is included: a target just past the buffered bytes is still held, with nothing left to
  // take.
  bool Holds(off_t target) const { return target >= start && target <= start + static_cast<off_t>(bytes.size()); }
  void Restart(off_t at) {
    start = at;
    bytes.clear();
    next = 0;
  }
  int32_t Take(char* out, int32_t count) {
    // Takes at most what remains, and 0 once the buffer is used up.
    const auto n = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(count), bytes.size() - next));
    if (n > 0) std::memcpy(out, bytes.data() + next, static_cast<size_t>(n));
    next += static_cast<size_t>(n);
    return n;
  }
};

std::unordered_map<int16_t, ReadAhead>& ReadAheads() {
  static std::unordered_map<int16_t, ReadAhead> kept;
  return kept;
}

int32_t ReadFully(int fd, char* out, int32_t count) {
  int32_t done = 0;
  while (done < count) {
    ssize_t n = read(fd, out + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    // An error after some bytes returns the partial count; the error itself is returned only when
    // nothing was read.
    if (n < 0) return done > 0 ? done : -DosErrorOfErrno(errno);
    // End of file stops the loop, so the count may be short.
    if (n == 0) break;
    done += static_cast<int32_t>(n);
  }
  return done;
}

int16_t HandleOrError(int fd) {
  if (fd < 0) return static_cast<int16_t>(-DosErrorOfErrno(errno));
  // A descriptor above INT16_MAX cannot serve as a handle, so it is closed and reported as too
  // many open files.
  if (fd > INT16_MAX) {
    close(fd);
    return -kDosTooManyOpenFiles;
  }
  return static_cast<int16_t>(fd);
}

}  // namespace

int16_t DosOpen(std::string_view name, uint8_t mode) {
  auto path = ResolveDosPath(HandOverPath(name), PathEnd::Parent);
  if (!path) return -kDosPathNotFound;
  if (!path->exists || !path->parent.valid()) return path->through_link ? -kDosAccessDenied : -kDosFileNotFound;
  // The low three bits pick 0 read, 1 write or 2 read-write; bits above them are ignored.
  const int access = mode & 0x07;
  if (access > 2) return -kDosAccessDenied;
  // Non-blocking, so that a pipe or device under the name cannot hold the
  // open; it changes nothing for the regular file that is kept.
  const int flags = (access == 0 ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK |
                    (path->last_link_free ? O_NOFOLLOW : 0);
  const int16_t handle = HandleOrError(OpenLastEntry(*path, flags));
  if (handle < 0) return handle;
  struct stat st;
  // DOS refuses writing to a read-only file even where the host would allow it.
  const bool usable = fstat(handle, &st) == 0 && S_ISREG(st.st_mode) && (access == 0 || (st.st_mode & 0222) != 0);
  if (usable) {
    // Assigning a fresh ReadAhead replaces any entry left under this number.
    if (access == 0) ReadAheads()[handle] = ReadAhead{};
    return handle;
  }
  close(handle);
  return -kDosAccessDenied;
}

int16_t DosCreate(std::string_view name) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path || path->components.empty()) return -kDosPathNotFound;
  if (path->through_link) return -kDosAccessDenied;
  if (!path->parent.valid()) return -kDosPathNotFound;  // a missing directory on the way
  if (path->exists) {
    auto attributes = ResolvedAttributes(*path);
    if (!attributes || (*attributes & (kProtected | faDirectory))) return -kDosAccessDenied;
  } else if (!IsValidDosName(path->components.back())) {
    return -kDosAccessDenied;
  }
  DirectoryChange change(path->parent.get());
  const int flags = O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | (path->last_link_free ? O_NOFOLLOW : 0);
  int16_t handle = HandleOrError(openat(path->parent.get(), path->host_names.back().c_str(), flags, 0666));
  if (handle < 0) return handle;
  // Truncating an existing file also clears its hidden, system and archive bits; only a new entry
  // is reported to the DirectoryChange.
  if (path->exists) ClearDosAttributesOfOpenFile(handle);
  else change.Added(path->host_names.back());
  return handle;
}

int32_t DosRead(int16_t handle, void* buffer, int32_t count) {
  if (count < 0) return -kDosAccessDenied;
  auto* out = static_cast<char*>(buffer);
  auto ahead = ReadAheads().find(handle);
  // Handles without a read-ahead read straight from the host.
  if (ahead == ReadAheads().end()) return ReadFully(handle, out, count);
  ReadAhead& kept = ahead->second;
  int32_t done = kept.Take(out, count);
  if (done == count) return done;
  // A remainder of at least one buffer's size bypasses the buffer, which then restarts empty at
  // the new position. Example: with 100 bytes buffered and 5000 asked, 100 are copied and 4900 are
  // read directly.
  if (count - done >= static_cast<int32_t>(kReadAheadSize)) {
    const int32_t n = ReadFully(handle, out + done, count - done);
    if (n < 0) return done > 0 ? done : n;
    kept.Restart(kept.position() + n);
    return done + n;
  }
  // Here the buffer is used up, so position() equals the host's position, and the refill of up to
  // 4096 bytes starts where the last bytes ended.
  const off_t at = kept.position();
  kept.bytes.resize(kReadAheadSize);
  const int32_t n = ReadFully(handle, kept.bytes.data(), static_cast<int32_t>(kReadAheadSize));
  if (n < 0) {
    // After a failed refill the buffer is emptied at the same position, so no stale bytes stay in
    // it.
    kept.Restart(at);
    return done > 0 ? done : n;
  }
  kept.start = at;
  kept.next = 0;
  kept.bytes.resize(static_cast<size_t>(n));
  // A short refill at end of file gives a short result.
  return done + kept.Take(out + done, count - done);
}

int32_t DosWrite(int16_t handle, const void* buffer, int32_t count) {
  if (count < 0) return -kDosAccessDenied;
  const auto* in = static_cast<const char*>(buffer);
  int32_t done = 0;
  while (done < count) {
    ssize_t n = write(handle, in + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    // After a failed write, the bytes already written are reported if there are any; otherwise the
    // error is.
    if (n < 0) return done > 0 ? done : -DosErrorOfErrno(errno);
    done += static_cast<int32_t>(n);
  }
  return done;
}

int32_t DosSeek(int16_t handle, int32_t offset, int origin) {
  int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
  if (whence < 0) return -kDosAccessDenied;
  auto ahead = ReadAheads().find(handle);
  // SEEK_END depends on the file size, so it always goes to the host.
  if (ahead != ReadAheads().end() && whence != SEEK_END) {
    // A move within what was read ahead costs no call to the host.
    ReadAhead& kept = ahead->second;
    // SEEK_CUR counts from the logical position, not the host's, which runs ahead by the unread
    // buffered bytes.
    const off_t target = whence == SEEK_SET ? offset : kept.position() + offset;
    if (kept.Holds(target)) {
      kept.next = static_cast<size_t>(target - kept.start);
      return static_cast<int32_t>(target);
    }
    // A move outside the buffer is made absolute, because the host's position differs from the
    // logical one; the target is clamped to the int32 range.
    offset = static_cast<int32_t>(std::clamp<off_t>(target, INT32_MIN, INT32_MAX));
    whence = SEEK_SET;
  }
  off_t position = lseek(handle, offset, whence);
  if (position < 0) return -DosErrorOfErrno(errno);
  // After any host seek, the read-ahead restarts empty at the new position.
  if (ahead != ReadAheads().end()) ahead->second.Restart(position);
  // A position beyond INT32_MAX is still moved to, but it is returned as access denied.
  if (position > INT32_MAX) return -kDosAccessDenied;
  return static_cast<int32_t>(position);
}

int16_t DosClose(int16_t handle) {
  // The entry is dropped even when close fails, so a reused descriptor number starts without stale
  // bytes.
  ReadAheads().erase(handle);
  return close(handle) == 0 ? 0 : static_cast<int16_t>(-DosErrorOfErrno(errno));
}

int16_t DosSetDateTime(int16_t handle, uint32_t dos_date_time) {
  auto time = DosDateTimeToTime(dos_date_time);
  // An invalid DOS date is refused before the file is touched.
  if (!time) return -kDosAccessDenied;
  // Access and modification times are both set to the same moment, with zero nanoseconds.
  timespec times[2] = {{*time, 0}, {*time, 0}};
  return futimens(handle, times) == 0 ? 0 : static_cast<int16_t>(-DosErrorOfErrno(errno));
}

int16_t DosGetDateTime(int16_t handle, uint32_t& dos_date_time) {
  struct stat st;
  if (fstat(handle, &st) != 0) return static_cast<int16_t>(-DosErrorOfErrno(errno));
  // A time outside what DOS can hold comes back clamped to 1980 or 2107.
  dos_date_time = TimeToDosDateTime(st.st_mtime);
  return 0;
}

int16_t DosSetHandleAttributes(int16_t handle, uint16_t attributes) {
  return SetDosAttributesOfOpenFile(handle, attributes) ? 0 : -kDosAccessDenied;
}
