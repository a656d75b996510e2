#pragma once
// DOS attributes of host files. Read-only is the absence of every write
// permission bit; hidden, system and archive live in an extended attribute
// where the file system has them; a name beginning with "." is hidden too.
#include <cstdint>
#include <optional>
#include <string>

constexpr uint8_t faReadOnly = 0x01, faHidden = 0x02, faSysFile = 0x04, faVolumeID = 0x08,
                  faDirectory = 0x10, faArchive = 0x20;

// Attribute byte of a host file or directory; empty when it does not exist or
// is neither a regular file nor a directory.
std::optional<uint8_t> HostDosAttributes(const std::string& host_path);

// Sets read-only, hidden, system and archive; other bits are ignored. False
// when the file cannot be changed. Without extended attributes on the file
// system only the read-only bit takes effect.
bool SetHostDosAttributes(const std::string& host_path, uint16_t attributes);

// Forgets hidden, system and archive: a freshly created file has normal attributes.
void ClearHostDosAttributes(const std::string& host_path);
