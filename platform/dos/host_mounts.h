#pragma once
// Further drive letters from the host's mounted media: CD and DVD file systems
// become CD-ROM drives, network file systems network drives (connection name:
// the mount source), removable media removable drives, a RAM file system under
// /mnt or /media a RAM disk. Letters follow C: in the order of the mount points.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"

struct HostMount {
  std::string source;
  std::string mount_point;
  std::string fs_type;
};

// The lines of a mounts file (/proc/self/mounts format, octal escapes decoded).
std::vector<HostMount> ParseMounts(std::string_view text);

// Decides whether a mount gets a letter of its own, and as what. `removable`
// tells whether the device behind the mount is removable media.
std::vector<Drive> DrivesForMounts(const std::vector<HostMount>& mounts,
                                   bool (*removable)(const std::string& source));

// Adds the drives of the host's current mounts to `table`, from letter D on.
void AddHostMountDrives(DriveTable& table);
