/*
 * Checks the drive services against one fixture of five drives: drive types by zero-based number,
 * the CD-ROM interrupt's drive queries, boot sectors read by absolute sector, network connection
 * names, and the global system flag and error mode. Each fixture test gets its drives from SetUp,
 * while the flag test changes shared state and sets it back before it ends.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dos/dos_interrupts.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/system_flags.h"
#include "tests/support/temp_drive_table.h"

namespace {

// The example system: diskette A, labelled hard disk C, CD-ROM D without a
// disc, network drive F, plus a RAM disk R.
class ExampleSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.AddDrive('C', DriveKind::Fixed, "SYSTEM");
    drives_.AddDrive('A', DriveKind::Removable);
    drives_.AddEmptyDrive('D', DriveKind::CdRom);
    drives_.AddDrive('F', DriveKind::Remote, std::nullopt, "\\\\SERVER\\SHARE");
    drives_.AddDrive('R', DriveKind::RamDisk, "RAMDRIVE");
  }
  TempDriveTable drives_;
};

TEST_F(ExampleSystem, DriveTypesAsTheSystemReportsThem) {
  // Numbers count from A as 0, so D is 3, F is 5 and R is 17. The CD-ROM D is expected as remote
  // and the RAM disk R as fixed, while B (1), Z (25), anything past it (26) and -1 give 0.
  struct Case { int drive; UINT type; } cases[] = {
      {0, DRIVE_REMOVABLE}, {1, 0}, {2, DRIVE_FIXED}, {3, DRIVE_REMOTE},
      {5, DRIVE_REMOTE}, {17, DRIVE_FIXED}, {25, 0}, {26, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(GetDriveType(c.drive), c.type) << "drive " << c.drive;
}

TEST_F(ExampleSystem, CdRomExtensionKnowsOnlyTheCdDrive) {
  DosRegisters install{.ax = 0x1500};
  Interrupt2Fh(install);
  // bx 1 and cx 3 match the fixture's single CD-ROM, D at index 3.
  EXPECT_EQ(install.bx, 1);
  EXPECT_EQ(install.cx, 3);
  for (int drive : {0, 2, 3, 5, 17}) {
    DosRegisters check{.ax = 0x150B, .cx = static_cast<uint16_t>(drive)};
    Interrupt2Fh(check);
    EXPECT_EQ((check.ax & 0xFF) != 0, drive == 3) << "drive " << drive;
  }
}

TEST_F(ExampleSystem, BootSectorTellsRamDiskFromHardDisk) {
  uint8_t sector[512];
  ASSERT_TRUE(AbsoluteDiskRead(17, 1, 0, sector));
  EXPECT_EQ(sector[21], 0xF8);
  EXPECT_EQ(sector[16], 1);
  // Both disks give the same byte at 21, so only byte 16 (1 for R, 2 for C) tells them apart.
  ASSERT_TRUE(AbsoluteDiskRead(2, 1, 0, sector));
  EXPECT_EQ(sector[21], 0xF8);
  EXPECT_EQ(sector[16], 2);
  EXPECT_FALSE(AbsoluteDiskRead(3, 1, 0, sector));  // no disc
  EXPECT_FALSE(AbsoluteDiskRead(5, 1, 0, sector));  // network
  EXPECT_FALSE(AbsoluteDiskRead(1, 1, 0, sector));  // no drive
}

TEST_F(ExampleSystem, NetworkConnectionNames) {
  char name[256];
  UINT size = sizeof name;
  ASSERT_EQ(WNetGetConnection("f:", name, &size), WN_SUCCESS);
  EXPECT_STREQ(name, "\\\\SERVER\\SHARE");
  size = sizeof name;
  EXPECT_NE(WNetGetConnection("c:", name, &size), WN_SUCCESS);
  // Four bytes cannot hold the share name, so the call must not report success.
  size = 4;
  EXPECT_NE(WNetGetConnection("f:", name, &size), WN_SUCCESS);
}

TEST(SystemFlags, WindowsNtBitAndErrorModeRoundTrip) {
  EXPECT_EQ(GetWinFlags() & WF_WINNT, 0u);
  SetRunningOnWindowsNt(true);
  EXPECT_EQ(GetWinFlags() & WF_WINNT, WF_WINNT);
  SetRunningOnWindowsNt(false);
  // SetErrorMode returns the mode it replaces, so passing before back restores it and yields the
  // mode set here.
  UINT before = SetErrorMode(SEM_FAILCRITICALERRORS);
  EXPECT_EQ(SetErrorMode(before), SEM_FAILCRITICALERRORS);
}

}  // namespace
