#include <gtest/gtest.h>

#include "platform/win16/kernel.h"

TEST(AnsiStrings, CaseAndCharacterSetFollowTheWindowsSet) {
  char text[] = "Caf\xC9 Stra\xDF" "e";
  AnsiLower(text);
  EXPECT_STREQ(text, "caf\xE9 stra\xDF" "e");
  AnsiUpper(text);
  EXPECT_STREQ(text, "CAF\xC9 STRA\xDF" "E");
  EXPECT_EQ(lstrcmpi("readme.txt", "README.TXT"), 0);
  EXPECT_LT(lstrcmpi("a", "B"), 0);
  EXPECT_GT(lstrcmpi("abc", "ab"), 0);
  // The OEM set is code page 1252 too: the conversions lose nothing.
  char oem[16];
  AnsiToOem("\xC4rger \x80\x9C", oem);
  OemToAnsi(oem, oem);
  EXPECT_STREQ(oem, "\xC4rger \x80\x9C");
}
