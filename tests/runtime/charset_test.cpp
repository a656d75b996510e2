#include "platform/runtime/charset.h"

#include <gtest/gtest.h>

#include <set>

TEST(Charset, ConvertsBetweenAnsiOemAndUtf8) {
  struct Case {
    std::string ansi, utf8;
  } cases[] = {
      {"README.TXT", "README.TXT"},
      {"\xE4\xF6\xFC\xDF", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},                   // äöüß
      {"sm\xF8rrebr\xF8" "d", "sm\xC3\xB8rrebr\xC3\xB8" "d"},                     // smørrebrød
      {"\x80\x8C\x9C\xC1\xE3", "\xE2\x82\xAC\xC5\x92\xC5\x93\xC3\x81\xC3\xA3"},  // €ŒœÁã
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string oem = ConvertText(c.ansi, Charset::Ansi, Charset::Oem);
    EXPECT_EQ(ConvertText(oem, Charset::Oem, Charset::Ansi), c.ansi);
    EXPECT_EQ(ConvertText(oem, Charset::Oem, Charset::Utf8), c.utf8);
    EXPECT_EQ(ConvertText(c.utf8, Charset::Utf8, Charset::Oem), oem);
    EXPECT_EQ(ConvertText(c.ansi, Charset::Ansi, Charset::Utf8), c.utf8);
  }
}

// DOS keeps names in the OEM set: no character a Windows name may hold is lost
// or merged with another on the way to DOS and to the host.
TEST(Charset, EveryWindowsCharacterSurvivesTheOemSetAndUtf8) {
  std::set<std::string> oem_forms;
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const std::string ansi(1, static_cast<char>(byte));
    SCOPED_TRACE(byte);
    const std::string oem = ConvertText(ansi, Charset::Ansi, Charset::Oem);
    EXPECT_EQ(ConvertText(oem, Charset::Oem, Charset::Ansi), ansi);
    const std::string utf8 = ConvertText(oem, Charset::Oem, Charset::Utf8);
    EXPECT_EQ(ConvertText(utf8, Charset::Utf8, Charset::Oem), oem);
    EXPECT_EQ(ConvertText(utf8, Charset::Utf8, Charset::Ansi), ansi);
    oem_forms.insert(oem);
  }
  EXPECT_EQ(oem_forms.size(), 0xE0u) << "two characters share an OEM form";
}

TEST(Charset, MissingCharactersBecomeUnderscoreNeverAWildcard) {
  EXPECT_EQ(ConvertText("\xE2\x82", Charset::Utf8, Charset::Oem), "_");                   // cut sequence
  EXPECT_EQ(ConvertText("\xE4\xB8\xAD", Charset::Utf8, Charset::Ansi), "_");               // CJK
  EXPECT_EQ(ConvertText("\xD0\x94\xD0\xBE\xD0\xBA", Charset::Utf8, Charset::Oem), "___");  // Док
}

TEST(Charset, NamesCompareWithoutRegardToCase) {
  EXPECT_TRUE(SameNameIgnoringCase("ReadMe.txt", "README.TXT", Charset::Ansi));
  EXPECT_TRUE(SameNameIgnoringCase("\xE4rger", "\xC4RGER", Charset::Oem));  // ärger / ÄRGER
  EXPECT_TRUE(SameNameIgnoringCase("\x9C\xFF", "\x8C\x9F", Charset::Oem));  // œÿ / ŒŸ
  EXPECT_FALSE(SameNameIgnoringCase("abc", "abcd", Charset::Ansi));
  EXPECT_EQ(AnsiUpperChar('\xE9'), '\xC9');
  EXPECT_EQ(AnsiLowerChar('\x8A'), '\x9A');  // Š -> š
  EXPECT_EQ(AnsiLowerChar('\xD7'), '\xD7');  // the multiplication sign has no case
}
