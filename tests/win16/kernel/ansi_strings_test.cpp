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

TEST(AnsiStrings, CompareIgnoringCaseCollatesInsteadOfComparingBytes) {
  struct Case {
    const char *a, *b;
    int sign;
  } cases[] = {
      {"999lib|6", "999lib32|6", -1},  // the hidden suffix is punctuation: before digits
      {"999lib64|6", "999lib|6", 1},
      {"a b", "a-b", -1},              // blank, punctuation, digit, letter
      {"a-b", "a1", -1},
      {"a1", "aa", -1},
      {"_setup", "0setup", -1},
      {"9", "A", -1},
      {"\xE9t\xE9", "f", -1},         // accented letters beside their base
      {"\xC9T\xC9", "\xE9t\xE9", 0},
      {"\x8A", "\x9A", 0},              // Š and š
      {"", "a", -1},
      {nullptr, "", 0},
  };
  for (const Case& c : cases) {
    int result = lstrcmpi(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << (c.a ? c.a : "(null)") << " / " << c.b;
  }
}
