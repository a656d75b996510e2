#include "platform/dos/host_mounts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/runtime/charset.h"

namespace {

std::string DecodeOctalEscapes(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    auto octal = [&](size_t k) { return k < field.size() && field[k] >= '0' && field[k] <= '7'; };
    if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

bool IsMediaMountPoint(const std::string& mount_point) {
  return StartsWith(mount_point, "/media/") || StartsWith(mount_point, "/mnt/") ||
         StartsWith(mount_point, "/run/media/");
}

bool IsCdFileSystem(const std::string& type) { return type == "iso9660" || type == "udf"; }

bool IsNetworkFileSystem(const std::string& type) {
  return type == "nfs" || type == "nfs4" || type == "cifs" || type == "smb3" || type == "smbfs" ||
         type == "fuse.sshfs" || type == "9p" || type == "afs" || type == "ncpfs";
}

bool IsRamFileSystem(const std::string& type) { return type == "tmpfs" || type == "ramfs"; }

// A label a volume search can report: the mount directory's name, which desktop
// mounters take from the medium's own label, in 8.3 shape.
std::optional<std::string> LabelOf(const std::string& mount_point) {
  std::string base = mount_point.substr(mount_point.find_last_of('/') + 1);
  std::string ansi = ConvertText(base, Charset::Utf8, Charset::Ansi);
  if (ansi.empty()) return std::nullopt;
  if (ansi.size() > 8) ansi.insert(8, ".");
  if (ansi.size() > 12) ansi.resize(12);
  return ansi;
}

bool DeviceIsRemovable(const std::string& source) {
  if (!StartsWith(source, "/dev/")) return false;
  std::string dev = source.substr(5);
  // /dev/sdb1 -> sdb; /dev/mmcblk0p1 -> mmcblk0; /dev/sr0 stays sr0.
  std::string disk = dev;
  if (StartsWith(dev, "mmcblk") || StartsWith(dev, "nvme")) {
    auto p = dev.rfind('p');
    if (p != std::string::npos && p > 3) disk = dev.substr(0, p);
  } else {
    while (!disk.empty() && std::isdigit(static_cast<unsigned char>(disk.back()))) disk.pop_back();
  }
  std::ifstream flag("/sys/block/" + disk + "/removable");
  int value = 0;
  return flag >> value && value == 1;
}

}  // namespace

std::vector<HostMount> ParseMounts(std::string_view text) {
  std::vector<HostMount> mounts;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string source, mount_point, type;
    if (!(fields >> source >> mount_point >> type)) continue;
    mounts.push_back({DecodeOctalEscapes(source), DecodeOctalEscapes(mount_point), type});
  }
  return mounts;
}

std::vector<Drive> DrivesForMounts(const std::vector<HostMount>& mounts,
                                   bool (*removable)(const std::string& source)) {
  std::vector<HostMount> sorted = mounts;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const HostMount& a, const HostMount& b) { return a.mount_point < b.mount_point; });
  std::vector<Drive> drives;
  for (const HostMount& m : sorted) {
    if (m.mount_point == "/") continue;
    Drive drive;
    drive.host_root = m.mount_point;
    if (IsCdFileSystem(m.fs_type)) {
      drive.kind = DriveKind::CdRom;
      drive.label = LabelOf(m.mount_point);
    } else if (IsNetworkFileSystem(m.fs_type)) {
      drive.kind = DriveKind::Remote;
      drive.connection = ConvertText(m.source, Charset::Utf8, Charset::Ansi);
    } else if (IsMediaMountPoint(m.mount_point) && IsRamFileSystem(m.fs_type)) {
      drive.kind = DriveKind::RamDisk;
      drive.label = LabelOf(m.mount_point);
    } else if (IsMediaMountPoint(m.mount_point) && removable && removable(m.source)) {
      drive.kind = DriveKind::Removable;
    } else if (IsMediaMountPoint(m.mount_point) && StartsWith(m.source, "/dev/")) {
      drive.kind = DriveKind::Fixed;
      drive.label = LabelOf(m.mount_point);
    } else {
      continue;  // system mounts are reachable below C: already
    }
    drives.push_back(std::move(drive));
  }
  return drives;
}

void AddHostMountDrives(DriveTable& table) {
  std::ifstream in("/proc/self/mounts");
  std::stringstream text;
  text << in.rdbuf();
  for (Drive& drive : DrivesForMounts(ParseMounts(text.str()), DeviceIsRemovable))
    if (!table.AddAtFreeLetter(std::move(drive))) break;
}
