#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/dos/dos_directories.h"
#include "platform/dos/dos_handles.h"
#include "platform/dos/drive_table.h"
#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/module.h"
#include "platform/win16/kernel/resource_registry.h"
#include "resources/string_table.h"
#include "tests/support/temp_drive_table.h"

TEST(GetModuleFileName, IsTheExecutableInDosForm) {
  char buffer[256];
  int n = GetModuleFileName(GetProgramInstance(), buffer, sizeof buffer);
  std::string expected = "C:" + ModuleHostPath();
  for (char& c : expected) c = c == '/' ? '\\' : c;
  EXPECT_EQ(std::string(buffer, n), expected);  // default table: C: is the host's root
  EXPECT_EQ(GetModuleFileName(GetProgramInstance(), buffer, 6), 5);
  EXPECT_EQ(std::string(buffer), expected.substr(0, 5));
}

TEST(GetModuleFileName, GoesThroughTheDriveTable) {
  TempDriveTable drives;
  std::string root = drives.AddDrive('D');
  SetModuleHostPath(root + "/Apps/Setup.exe");
  char buffer[256];
  GetModuleFileName(GetProgramInstance(), buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "D:\\Apps\\Setup.exe");
  SetModuleHostPath(std::nullopt);
}

// Whatever the program file's host name and however deep it lies, the name
// the module reports opens that very file.
TEST(GetModuleFileName, AlwaysLeadsBackToTheFile) {
  const std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e') + "/" + std::string(40, 'f');
  const struct {
    const char* why;
    std::string relative;  // below drive C:'s root
  } cases[] = {
      {"a character outside code page 437", "a b\xE2\x82\xAC.exe"},        // a b€.exe
      {"a name outside code page 1252", "\xD0\xB0\xD1\x80\xD1\x85\xD0\xB8\xD0\xB2.exe"},  // архив.exe
      {"a folder outside code page 1252", "\xE6\x96\x87\xE6\xA1\xA3/setup.exe"},  // 文档/setup.exe
      {"a path deeper than DOS passes on", deep + "/setup.exe"},
      {"a deep path and a long name", deep + "/" + std::string(90, 'n') + ".exe"},
      {"outside every drive", "../outside.exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempDriveTable drives;
    const std::string root = drives.AddDrive('C');
    const std::string host = (std::filesystem::path(root) / c.relative).lexically_normal().string();
    std::filesystem::create_directories(std::filesystem::path(host).parent_path());
    std::ofstream(host, std::ios::binary) << "the program's own bytes";
    SetModuleHostPath(host);
    char buffer[256];
    const int n = GetModuleFileName(GetProgramInstance(), buffer, sizeof buffer);
    ASSERT_GT(n, 0);
    EXPECT_LE(n, 79) << buffer;
    const int16_t handle = DosOpen(buffer, 0x40);
    ASSERT_GE(handle, 0) << buffer;
    char read[64] = {};
    EXPECT_EQ(DosRead(handle, read, sizeof read - 1), 23);
    EXPECT_STREQ(read, "the program's own bytes");
    DosClose(handle);
    SetModuleHostPath(std::nullopt);
  }
}

// Started in its own folder, which the drives reach only by a path longer
// than DOS passes on, the program begins in that folder through the folder's
// own drive; started elsewhere, where it starts stays as it was.
TEST(GiveModuleFolderItsDrive, AStartInTheProgramsDeepFolderGoesThroughThatFoldersDrive) {
  char start[PATH_MAX];
  ASSERT_NE(getcwd(start, sizeof start), nullptr);
  const struct {
    const char* why;
    std::string folder;      // of the program, below drive C:'s root
    std::string working;     // the working directory, below drive C:'s root
    const char* start_dir;   // the current directory of the current drive afterwards
  } cases[] = {
      {"in the deep folder", std::string(60, 'd') + "/" + std::string(40, 'e'), std::string(60, 'd') + "/" + std::string(40, 'e'), "D:\\"},
      {"below the deep folder", std::string(60, 'd') + "/" + std::string(40, 'e'),
       std::string(60, 'd') + "/" + std::string(40, 'e') + "/sub", "D:\\sub"},
      {"elsewhere", std::string(60, 'd') + "/" + std::string(40, 'e'), "other", "C:\\other"},
      {"in a folder DOS reaches", "apps", "apps", "C:\\apps"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempDriveTable drives;
    const std::string root = drives.AddDrive('C');
    std::filesystem::create_directories(root + "/" + c.working);
    std::filesystem::create_directories(root + "/" + c.folder);
    std::ofstream(root + "/" + c.folder + "/setup.exe", std::ios::binary) << "the program's own bytes";
    SetModuleHostPath(root + "/" + c.folder + "/setup.exe");
    ASSERT_EQ(chdir((root + "/" + c.working).c_str()), 0);
    Drives().EnterWorkingDirectory();
    GiveModuleFolderItsDrive();
    EXPECT_EQ(DosGetCurDir(0).str(), c.start_dir);
    char buffer[256];
    GetModuleFileName(GetProgramInstance(), buffer, sizeof buffer);
    const int16_t handle = DosOpen(buffer, 0x40);
    EXPECT_GE(handle, 0) << buffer;
    DosClose(handle);
    SetModuleHostPath(std::nullopt);
    ASSERT_EQ(chdir(start), 0);
  }
}

TEST(LoadString, ReadsStringOneFromItsSlot) {
  InstallStringTable();
  char buffer[255];
  EXPECT_EQ(LoadString(GetProgramInstance(), 1, buffer, sizeof buffer), 9);
  EXPECT_STREQ(buffer, "000049664");
  EXPECT_EQ(LoadString(GetProgramInstance(), 1, buffer, 4), 3);
  EXPECT_STREQ(buffer, "000");
  EXPECT_EQ(LoadString(GetProgramInstance(), 2, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  // The digits LoadString returns are the ones right behind the marker.
  auto data = FindResourceData(ResourceType::String, MAKEINTRESOURCE(1));
  ASSERT_TRUE(data);
  const char* digits = static_cast<const char*>(data->data);
  EXPECT_EQ(std::string_view(digits - kStringOneSlotMarker.size(), kStringOneSlotMarker.size()), kStringOneSlotMarker);
}
