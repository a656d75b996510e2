/*
 * Turns the host's mount table into extra drives. Each line of /proc/self/mounts is split into
 * source, mount point and type, with octal escapes decoded. Each mount is then classified by file
 * system type and mount point, and is either given a kind and label or skipped. AddHostMountDrives
 * runs the chain and places the drives at free letters from D: on, in mount-point order.
 * ParseMounts and DrivesForMounts take plain text and a removability callback, so they can run
 * without the host's files.
 */
#include "platform/dos/host_mounts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/runtime/charset.h"

namespace {

// A whole small file; empty when it cannot be read. Plain reads: file streams
// would bring the C++ locale machinery into the stub for two small files.
std::string ReadSmallFile(const std::string& path) {
  std::string text;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

// The next field of `line` from `at` on, fields parted by spaces and tabs.
std::string_view NextField(std::string_view line, size_t& at) {
  // With at = 0 on "dev /mnt ext4" this returns "dev" and leaves at at 3. Past the last field it
  // returns an empty view.
  size_t start = line.find_first_not_of(" \t", at);
  if (start == std::string_view::npos) start = line.size();
  size_t end = std::min(line.find_first_of(" \t", start), line.size());
  at = end;
  return line.substr(start, end - start);
}

std::string DecodeOctalEscapes(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    auto octal = [&](size_t k) { return k < field.size() && field[k] >= '0' && field[k] <= '7'; };
    // A space appears as "\040": 0*64 + 4*8 + 0 gives byte 32. A backslash not followed by three
    // octal digits is copied as it is.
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
  // A base of "ABCDEFGHIJKLMNOP" becomes "ABCDEFGH.IJKLMNOP" and is then cut to "ABCDEFGH.IJK". A
  // base of 8 or fewer characters stays whole.
  if (ansi.size() > 8) ansi = ansi.substr(0, 8) + "." + ansi.substr(8);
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
    // "nvme0n1p2" gives "nvme0n1".
    if (p != std::string::npos && p > 3) disk = dev.substr(0, p);
  } else {
    while (!disk.empty() && std::isdigit(static_cast<unsigned char>(disk.back()))) disk.pop_back();
  }
  std::string flag = ReadSmallFile("/sys/block/" + disk + "/removable");
  // The flag is accepted with or without its trailing newline. A missing file reads as empty and
  // counts as not removable.
  return flag == "1" || flag.rfind("1\n", 0) == 0;
}

}  // namespace

std::vector<HostMount> ParseMounts(std::string_view text) {
  std::vector<HostMount> mounts;
  while (!text.empty()) {
    // The last line needs no newline, and remove_prefix is capped so it never passes the end.
    size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    size_t at = 0;
    std::string_view source = NextField(line, at), mount_point = NextField(line, at), type = NextField(line, at);
    // Lines with fewer than three fields, blank ones included, are skipped; fields after the type
    // are ignored.
    if (type.empty()) continue;
    mounts.push_back({DecodeOctalEscapes(source), DecodeOctalEscapes(mount_point), std::string(type)});
  }
  return mounts;
}

std::vector<Drive> DrivesForMounts(const std::vector<HostMount>& mounts,
                                   bool (*removable)(const std::string& source)) {
  std::vector<HostMount> sorted = mounts;
  // The sort is stable, so mounts on the same point keep their file order. Letters are later
  // handed out in this order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const HostMount& a, const HostMount& b) { return a.mount_point < b.mount_point; });
  std::vector<Drive> drives;
  for (const HostMount& m : sorted) {
    // The root is already C:.
    if (m.mount_point == "/") continue;
    Drive drive;
    drive.host_root = m.mount_point;
    // CD and network types get a drive wherever they are mounted; the remaining kinds only under a
    // media prefix.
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
    // The letter is still the default here; AddAtFreeLetter sets the real one.
    drives.push_back(std::move(drive));
  }
  return drives;
}

void AddHostMountDrives(DriveTable& table) {
  std::string text = ReadSmallFile("/proc/self/mounts");
  // Once no letter from D: on is free, none will be for later drives either, so the loop stops.
  for (Drive& drive : DrivesForMounts(ParseMounts(text), DeviceIsRemovable))
    if (!table.AddAtFreeLetter(std::move(drive))) break;
}
