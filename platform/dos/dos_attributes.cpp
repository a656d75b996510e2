/*
 * Computes the DOS attribute byte from a host status and a one-byte extended attribute, and writes
 * that byte back through an open descriptor. The three readers differ only in how they get the
 * status and whether links are followed. Each passes the status, the name and the stored byte to
 * AttributesOf. Setting attributes changes the write permissions first, then stores or removes the
 * extended attribute.
 */
#include "platform/dos/dos_attributes.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr const char* kAttributeName = "user.vorpa.attrib";
// Only these three bits are stored in the attribute. Read-only and directory always come from the
// status, so any other bits in a stored byte are dropped on reading.
constexpr uint8_t kKeptInExtendedAttribute = faHidden | faSysFile | faArchive;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// ".profile" is hidden; "." and ".." are not.
bool NameIsDotted(const std::string& name) { return name.size() > 1 && name[0] == '.' && name != ".."; }

std::string LastName(const std::string& host_path) {
  const size_t slash = host_path.rfind('/');
  return host_path.substr(slash == std::string::npos ? 0 : slash + 1);
}

std::optional<uint8_t> AttributesOf(const struct stat& st, const std::string& name, uint8_t extended) {
  uint8_t attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= faDirectory;
  else if (!S_ISREG(st.st_mode)) return std::nullopt;
  // Mode 0444 is read-only; 0644, or even 0464, is not.
  if ((st.st_mode & kWriteBits) == 0) attributes |= faReadOnly;
  attributes |= extended & kKeptInExtendedAttribute;
  if (NameIsDotted(name)) attributes |= faHidden;
  return attributes;
}

}  // namespace

std::optional<uint8_t> HostDosAttributes(const std::string& host_path) {
  struct stat st;
  if (stat(host_path.c_str(), &st) != 0) return std::nullopt;
  uint8_t extended = 0;
  // The result is ignored: a failed read, as when the attribute is absent, leaves extended at 0.
  getxattr(host_path.c_str(), kAttributeName, &extended, 1);
  return AttributesOf(st, LastName(host_path), extended);
}

std::optional<uint8_t> HostEntryDosAttributes(int dir_fd, const std::string& name, const std::string& host_path,
                                              bool follow_link, struct stat* status) {
  struct stat st;
  if (fstatat(dir_fd, name.c_str(), &st, follow_link ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (status) *status = st;
  return DosAttributesOfStatus(st, name, host_path, follow_link);
}

std::optional<uint8_t> DosAttributesOfStatus(const struct stat& status, const std::string& name,
                                             const std::string& host_path, bool follow_link) {
  uint8_t extended = 0;
  // When links are not followed, lgetxattr reads the entry itself rather than what it points to.
  if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
    (follow_link ? getxattr : lgetxattr)(host_path.c_str(), kAttributeName, &extended, 1);
  return AttributesOf(status, name, extended);
}

bool SetHostDosAttributes(const std::string& host_path, uint16_t attributes) {
  const int fd = open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool done = SetDosAttributesOfOpenFile(fd, attributes);
  close(fd);
  return done;
}

bool SetDosAttributesOfOpenFile(int fd, uint16_t attributes) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) return false;
  mode_t mode = st.st_mode & 07777;
  if (attributes & faReadOnly) mode &= ~kWriteBits;
  else if ((mode & kWriteBits) == 0) mode |= S_IWUSR;
  if (mode != (st.st_mode & 07777) && fchmod(fd, mode) != 0) return false;

  const uint8_t extended = attributes & kKeptInExtendedAttribute;
  // A zero byte removes the attribute rather than storing 0, so absent and zero read back the
  // same.
  if (extended == 0) {
    ClearDosAttributesOfOpenFile(fd);
  } else {
    // A file system without user extended attributes keeps only the read-only bit.
    fsetxattr(fd, kAttributeName, &extended, 1, 0);
  }
  return true;
}

void ClearDosAttributesOfOpenFile(int fd) { fremovexattr(fd, kAttributeName); }
