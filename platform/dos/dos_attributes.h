#pragma once
// DOS attributes of host files. Read-only is the absence of every write
// permission bit; hidden, system and archive live in an extended attribute
// where the file system has them; a name beginning with "." is hidden too.
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

constexpr uint8_t faReadOnly = 0x01, faHidden = 0x02, faSysFile = 0x04, faVolumeID = 0x08,
                  faDirectory = 0x10, faArchive = 0x20;

// Attribute byte of a host file or directory (links followed); empty when it
// does not exist or is neither a regular file nor a directory.
std::optional<uint8_t> HostDosAttributes(const std::string& host_path);

// The same for the entry `name` of the directory open as `dir_fd`, whose host
// path is `host_path`. A link counts as what it points to when `follow_link`,
// and as nothing otherwise. `status`, when given, receives the entry's status.
std::optional<uint8_t> HostEntryDosAttributes(int dir_fd, const std::string& name, const std::string& host_path,
                                              bool follow_link, struct stat* status = nullptr);
// The same from a status already taken (a link's own when links are not followed).
std::optional<uint8_t> DosAttributesOfStatus(const struct stat& status, const std::string& name,
                                             const std::string& host_path, bool follow_link);

// Sets read-only, hidden, system and archive; other bits are ignored. False
// when the file cannot be changed or is neither file nor directory. Without extended attributes on the file
// system only the read-only bit takes effect.
bool SetHostDosAttributes(const std::string& host_path, uint16_t attributes);
bool SetDosAttributesOfOpenFile(int fd, uint16_t attributes);

// Forgets hidden, system and archive: a freshly created file has normal attributes.
void ClearDosAttributesOfOpenFile(int fd);
