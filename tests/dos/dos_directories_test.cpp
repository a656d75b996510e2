/*
 * Checks directory creation, per-drive current directories and the mapping of host paths back to
 * DOS names, against a temporary table that maps drive letters to host directories.
 */
#include "platform/dos/dos_directories.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/dos/dos_path.h"
#include "platform/runtime/exceptions.h"
#include "tests/support/temp_drive_table.h"

namespace {
class DosDirectories : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.AddDrive('C');
    drives_.AddDrive('D', DriveKind::Removable);
  }
  TempDriveTable drives_;
};
}  // namespace

TEST_F(DosDirectories, MakeDirectoryCreatesOneLevelOrRaises) {
  DosMkDir("C:\\NEW");
  struct stat st;
  EXPECT_EQ(stat(drives_.HostPath('C', "NEW").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // Names are compared without regard to case, so a directory differing only in case counts as
  // already there.
  EXPECT_THROW(DosMkDir("C:\\new"), EInOutError) << "exists already, in another case";
  EXPECT_THROW(DosMkDir("C:\\A\\B"), EInOutError) << "parent missing";
  EXPECT_THROW(DosMkDir("Q:\\X"), EInOutError) << "no such drive";
  EXPECT_THROW(DosMkDir("C:\\"), EInOutError) << "the root";
}

TEST_F(DosDirectories, EachDriveKeepsItsOwnCurrentDirectory) {
  drives_.MakeHostDir('C', "Data/Deep");
  drives_.MakeHostDir('D', "Floppy");
  // Drive number 0 means the current drive and numbers from 1 count from A, so 3 is C, 4 is D and
  // 26 is Z in this test.
  EXPECT_EQ(DosGetCurDir(0), "C:\\");
  DosChDir("c:\\data\\deep");
  EXPECT_EQ(DosGetCurDir(0), "C:\\Data\\Deep") << "the host's spelling, no trailing backslash";
  DosChDir("..");
  EXPECT_EQ(DosGetCurDir(3), "C:\\Data");
  DosChDir("D:\\FLOPPY");
  EXPECT_EQ(DosGetCurrentDrive(), 'D');
  EXPECT_EQ(DosGetCurDir(0), "D:\\Floppy");
  EXPECT_EQ(DosGetCurDir(3), "C:\\Data");
  // A bare drive letter switches the drive only, leaving each drive's stored directory as it was.
  DosChDir("c:");
  EXPECT_EQ(DosGetCurrentDrive(), 'C');
  EXPECT_EQ(DosGetCurDir(4), "D:\\Floppy");
  EXPECT_EQ(DosGetCurDir(26), "Z:\\") << "an unknown drive reports its root";
}

TEST_F(DosDirectories, FailedChangesRaiseAndKeepTheCurrentState) {
  drives_.WriteHostFile('C', "FILE.TXT", "");
  EXPECT_THROW(DosChDir("C:\\MISSING"), EInOutError);
  EXPECT_THROW(DosChDir("C:\\FILE.TXT"), EInOutError);
  EXPECT_EQ(DosGetCurDir(0), "C:\\");
  EXPECT_THROW(DosChDir("Q:"), EInOutError);
  EXPECT_EQ(DosGetCurrentDrive(), 'C');
}

TEST(DosPath, HostPathsGetTheirDosFormThroughTheDeepestDrive) {
  TempDriveTable drives;
  std::string c = drives.AddDrive('C');
  // E is mapped inside C's host directory, so a path under it resolves through E, the deeper
  // match.
  Drives().Add(Drive{'E', c + "/inner", DriveKind::RamDisk, std::nullopt, "", ""});
  drives.MakeHostDir('C', "inner");
  EXPECT_EQ(DosPathOfHostPath(c + "/a/b.exe"), "C:\\a\\b.exe");
  EXPECT_EQ(DosPathOfHostPath(c + "/inner/x"), "E:\\x");
  // The host's UTF-8 name comes back as its single ANSI byte.
  EXPECT_EQ(DosPathOfHostPath(c + "/\xC3\xA4"), "C:\\\xE4");
  EXPECT_FALSE(DosPathOfHostPath("/elsewhere/x").has_value());
}
