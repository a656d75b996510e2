#include "platform/dos/dos_attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

constexpr const char* kAttributeName = "user.vorpa.attrib";
constexpr uint8_t kKeptInExtendedAttribute = faHidden | faSysFile | faArchive;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

uint8_t ExtendedBits(const std::string& host_path) {
  uint8_t value = 0;
  if (getxattr(host_path.c_str(), kAttributeName, &value, 1) != 1) return 0;
  return value & kKeptInExtendedAttribute;
}

bool NameIsDotted(const std::string& host_path) {
  size_t slash = host_path.rfind('/');
  std::string name = host_path.substr(slash == std::string::npos ? 0 : slash + 1);
  return name.size() > 1 && name[0] == '.' && name != "..";
}

}  // namespace

std::optional<uint8_t> HostDosAttributes(const std::string& host_path) {
  struct stat st;
  if (stat(host_path.c_str(), &st) != 0) return std::nullopt;
  uint8_t attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= faDirectory;
  else if (!S_ISREG(st.st_mode)) return std::nullopt;
  if ((st.st_mode & kWriteBits) == 0) attributes |= faReadOnly;
  attributes |= ExtendedBits(host_path);
  if (NameIsDotted(host_path)) attributes |= faHidden;
  return attributes;
}

bool SetHostDosAttributes(const std::string& host_path, uint16_t attributes) {
  struct stat st;
  if (stat(host_path.c_str(), &st) != 0) return false;
  mode_t mode = st.st_mode & 07777;
  if (attributes & faReadOnly) mode &= ~kWriteBits;
  else if ((mode & kWriteBits) == 0) mode |= S_IWUSR;
  if (mode != (st.st_mode & 07777) && chmod(host_path.c_str(), mode) != 0) return false;

  uint8_t extended = attributes & kKeptInExtendedAttribute;
  if (extended == 0) {
    ClearHostDosAttributes(host_path);
  } else {
    // A file system without user extended attributes keeps only the read-only bit.
    setxattr(host_path.c_str(), kAttributeName, &extended, 1, 0);
  }
  return true;
}

void ClearHostDosAttributes(const std::string& host_path) { removexattr(host_path.c_str(), kAttributeName); }
