/*
 * ShortString holds at most 255 characters. Construction, += and + all cut their result at that
 * length, with a NUL kept at index 255. substr and erase clamp positions and counts that run past
 * the end instead of failing.
 */
#include "platform/runtime/short_string.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShortString, CutsEveryResultAt255Characters) {
  std::string long_text(300, 'x');
  ShortString s(long_text);
  EXPECT_EQ(s.size(), 255u);
  s += "more";
  EXPECT_EQ(s.size(), 255u);
  // 250 'a's plus 7 more characters come to 257, so the last two are cut and only "bcdef"
  // survives.
  EXPECT_EQ((ShortString(std::string(250, 'a')) + "bcdefgh").view(), std::string(250, 'a') + "bcdef");
  EXPECT_EQ(s.c_str()[255], '\0');
}

TEST(ShortString, EraseAndSubstrStayWithinTheText) {
  ShortString s("c:\\dir\\file.txt");
  EXPECT_EQ(s.substr(7).view(), "file.txt");
  EXPECT_EQ(s.substr(99).view(), "");
  // A count of 100 past the end erases only what is there, leaving the first two characters.
  s.erase(2, 100);
  EXPECT_EQ(s.view(), "c:");
  s.erase(5);
  EXPECT_EQ(s.view(), "c:");
}
