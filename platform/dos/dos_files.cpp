/*
 * Services that act on a file by name. Each resolves the path, checks that the entry exists and
 * what its attributes are, and then works on the entry through its parent directory's descriptor.
 * DosDelete reports a removal through DirectoryChange. DosDelete and DosSetAttributes return
 * positive codes; DosGetAttributes returns negated ones.
 */
#include "platform/dos/dos_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_path.h"

bool DosFileExists(std::string_view name) {
  DosSearchRec rec;
  bool found = DosFindFirst(name, faHidden | faSysFile, rec) == 0;
  // Only whether a first entry came back matters, so the search is closed at once.
  DosFindClose(rec);
  return found;
}

int16_t DosDelete(std::string_view name) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path) return kDosPathNotFound;
  if (!path->exists) return kDosFileNotFound;
  auto attributes = ResolvedAttributes(*path);
  if (!attributes || (*attributes & (faDirectory | faReadOnly))) return kDosAccessDenied;
  // The change is opened before unlinkat and is told of the removal only on success.
  DirectoryChange change(path->parent.get());
  if (unlinkat(path->parent.get(), path->host_names.back().c_str(), 0) != 0) return DosErrorOfErrno(errno);
  change.Removed(path->host_names.back());
  return 0;
}

int16_t DosSetAttributes(std::string_view name, uint16_t attributes) {
  auto path = ResolveDosPath(HandOverPath(name), PathEnd::Parent);
  if (!path) return kDosPathNotFound;
  // A missing entry reached through a link gives access denied, not file not found.
  if (!path->exists || !path->parent.valid()) return path->through_link ? kDosAccessDenied : kDosFileNotFound;
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (path->last_link_free ? O_NOFOLLOW : 0);
  const int fd = OpenLastEntry(*path, flags);
  // Any open failure other than ENOENT reads as access denied.
  if (fd < 0) return errno == ENOENT ? kDosFileNotFound : kDosAccessDenied;
  const bool done = SetDosAttributesOfOpenFile(fd, attributes);
  close(fd);
  return done ? 0 : kDosAccessDenied;
}

int16_t DosGetAttributes(std::string_view name) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path) return -kDosPathNotFound;
  if (!path->exists) return -kDosFileNotFound;
  auto attributes = ResolvedAttributes(*path);
  // Errors are negated, so any value from 0 up is an attribute byte.
  return attributes ? *attributes : -kDosFileNotFound;
}
