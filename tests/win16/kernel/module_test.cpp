#include <gtest/gtest.h>

#include <cstring>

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
  SetModuleHostPath("/not/on/any/drive");
  EXPECT_EQ(GetModuleFileName(GetProgramInstance(), buffer, sizeof buffer), 0);
  SetModuleHostPath(std::nullopt);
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
