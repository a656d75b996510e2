/*
 * Tests how a host mount table becomes DOS drives. ParseMounts turns the text into records of
 * source, mount point and file system type. DrivesForMounts keeps only some of them and gives each
 * a kind, a label and, for remote ones, a connection, ordered by mount point. Removability is
 * passed in as a function, so the test decides it from the device name and never asks the host.
 */
#include "platform/dos/host_mounts.h"

#include <gtest/gtest.h>

namespace {

// A prefix test: rfind starting at position 0 matches only where the source begins with
// "/dev/sdb", so "/dev/sdb1" counts as removable and "/dev/sda1" does not.
bool SdbIsRemovable(const std::string& source) { return source.rfind("/dev/sdb", 0) == 0; }

// Of the eight lines, /, /proc and /tmp give no drive, though /mnt/ram, also tmpfs, does. The
// other five come out sorted by mount point: /media/user/DVD_2024, /media/user/STICK, /mnt/data
// disk, /mnt/ram, /net/share.
TEST(HostMounts, MediaMountsBecomeDrivesOfTheirKindInMountPointOrder) {
  const char* mounts =
      "/dev/sda1 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "server:/export /net/share nfs4 rw 0 0\n"
      "/dev/sr0 /media/user/DVD_2024 iso9660 ro 0 0\n"
      "/dev/sdb1 /media/user/STICK vfat rw 0 0\n"
      "/dev/sdc1 /mnt/data\\040disk ext4 rw 0 0\n"
      "tmpfs /mnt/ram tmpfs rw 0 0\n";
  std::vector<Drive> drives = DrivesForMounts(ParseMounts(mounts), SdbIsRemovable);
  ASSERT_EQ(drives.size(), 5u);
  EXPECT_EQ(drives[0].host_root, "/media/user/DVD_2024");
  EXPECT_EQ(drives[0].kind, DriveKind::CdRom);
  EXPECT_EQ(drives[0].label, "DVD_2024");
  EXPECT_EQ(drives[1].host_root, "/media/user/STICK");
  EXPECT_EQ(drives[1].kind, DriveKind::Removable);
  // The table's "\040" escape is decoded to a space in the host root.
  EXPECT_EQ(drives[2].host_root, "/mnt/data disk");
  EXPECT_EQ(drives[2].kind, DriveKind::Fixed);
  // The nine-character name "data disk" is split after eight characters: "data dis" + "." + "k".
  EXPECT_EQ(drives[2].label, "data dis.k");
  EXPECT_EQ(drives[3].host_root, "/mnt/ram");
  EXPECT_EQ(drives[3].kind, DriveKind::RamDisk);
  EXPECT_EQ(drives[4].host_root, "/net/share");
  EXPECT_EQ(drives[4].kind, DriveKind::Remote);
  // A remote drive keeps its mount source as the connection.
  EXPECT_EQ(drives[4].connection, "server:/export");
}

// Blank lines and lines of fewer than three fields are skipped. Tabs and runs of spaces both
// separate fields, leading spaces are ignored, and fields past the third are dropped.
TEST(HostMounts, ParseTakesThreeFieldsALineWhateverTheSpacing) {
  std::vector<HostMount> mounts = ParseMounts(
      "/dev/sda1 / ext4 rw 0 0\n"
      "\n"
      "broken-line /only-two\n"
      "tmpfs\t/run\ttmpfs rw\n"
      "  server:/x   /net/x\\040y   nfs4\n"
      "/dev/sr0 /media/cd iso9660");  // the last line without its newline
  // Four of the six lines are kept: the blank line and "broken-line" are not.
  ASSERT_EQ(mounts.size(), 4u);
  const HostMount expected[] = {{"/dev/sda1", "/", "ext4"},
                                {"tmpfs", "/run", "tmpfs"},
                                {"server:/x", "/net/x y", "nfs4"},
                                {"/dev/sr0", "/media/cd", "iso9660"}};
  for (size_t i = 0; i < mounts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mounts[i].source, expected[i].source);
    EXPECT_EQ(mounts[i].mount_point, expected[i].mount_point);
    EXPECT_EQ(mounts[i].fs_type, expected[i].fs_type);
  }
}

}  // namespace
