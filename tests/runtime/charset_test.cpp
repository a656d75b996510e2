#include "platform/runtime/charset.h"

#include <gtest/gtest.h>

TEST(Charset, ConvertsBetweenAnsiOemAndUtf8) {
  struct Case {
    std::string ansi, oem, utf8;
  } cases[] = {
      {"README.TXT", "README.TXT", "README.TXT"},
      {"\xE4\xF6\xFC\xDF", "\x84\x94\x81\xE1", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},  // äöüß
      {"\xC9t\xE9", "\x90t\x82", "\xC3\x89t\xC3\xA9"},                                // Été
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertText(c.ansi, Charset::Ansi, Charset::Oem), c.oem);
    EXPECT_EQ(ConvertText(c.oem, Charset::Oem, Charset::Ansi), c.ansi);
    EXPECT_EQ(ConvertText(c.oem, Charset::Oem, Charset::Utf8), c.utf8);
    EXPECT_EQ(ConvertText(c.utf8, Charset::Utf8, Charset::Oem), c.oem);
    EXPECT_EQ(ConvertText(c.ansi, Charset::Ansi, Charset::Utf8), c.utf8);
  }
}

TEST(Charset, MissingCharactersBecomeUnderscoreNeverAWildcard) {
  EXPECT_EQ(ConvertText("\x80", Charset::Ansi, Charset::Oem), "_");        // euro sign
  EXPECT_EQ(ConvertText("\xC9", Charset::Oem, Charset::Ansi), "_");        // box drawing
  EXPECT_EQ(ConvertText("\xE2\x82", Charset::Utf8, Charset::Oem), "_");    // cut sequence
  EXPECT_EQ(ConvertText("\xE4\xB8\xAD", Charset::Utf8, Charset::Ansi), "_");  // CJK
}

TEST(Charset, NamesCompareWithoutRegardToCase) {
  EXPECT_TRUE(SameNameIgnoringCase("ReadMe.txt", "README.TXT", Charset::Ansi));
  EXPECT_TRUE(SameNameIgnoringCase("\x84rger", "\x8ERGER", Charset::Oem));  // ärger / ÄRGER
  EXPECT_FALSE(SameNameIgnoringCase("abc", "abcd", Charset::Ansi));
  EXPECT_EQ(AnsiUpperChar('\xE9'), '\xC9');
  EXPECT_EQ(AnsiLowerChar('\x8A'), '\x9A');  // Š -> š
  EXPECT_EQ(AnsiLowerChar('\xD7'), '\xD7');  // the multiplication sign has no case
}
