#include "platform/runtime/ansi_collation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/charset.h"

namespace {

// Every character has a place; two share one exactly when they are the same
// letter in another case.
TEST(AnsiCollation, EveryCharacterHasItsOwnPlaceSharedOnlyWithItsOtherCase) {
  for (int a = 1; a < 256; ++a) {
    char ca = static_cast<char>(a);
    ASSERT_GE(AnsiCollationRank(ca), 0) << "no place for 0x" << std::hex << a;
    for (int b = a + 1; b < 256; ++b) {
      char cb = static_cast<char>(b);
      bool case_pair = AnsiLowerChar(ca) == AnsiLowerChar(cb);
      EXPECT_EQ(AnsiCollationRank(ca) == AnsiCollationRank(cb), case_pair)
          << std::hex << "0x" << a << " and 0x" << b;
    }
  }
}

TEST(AnsiCollation, ClassesComeInOrderControlBlankPunctuationDigitLetter) {
  // One representative list per class, each member checked against every
  // member of the classes after it.
  const std::vector<std::string> classes[] = {
      {"\x01", "\x1F", "\x7F", "\x81"},
      {" ", "\xA0"},
      {"!", "-", ".", "_", "|", "~", "\x80", "\x96", "\xA9", "\xBF", "\xD7", "\xF7"},
      {"0", "1", "\xB9", "\xBD", "2", "\xB2", "9"},
      {"a", "\xC0", "\xE6", "e", "\xC9", "\x83", "n", "\xF1", "o", "\xD8", "\x8C", "s", "\x8A", "\xDF",
       "y", "\x9F", "z", "\x8E", "\xDE", "\xB5"},
  };
  for (size_t lower = 0; lower < std::size(classes); ++lower)
    for (size_t higher = lower + 1; higher < std::size(classes); ++higher)
      for (const std::string& a : classes[lower])
        for (const std::string& b : classes[higher])
          EXPECT_LT(CompareAnsiIgnoringCase(a, b), 0) << a << " / " << b;
}

TEST(AnsiCollation, AccentedLettersSortBesideTheirBase) {
  // a < b: each accented letter after its base letter and before the next one.
  struct Case {
    const char *a, *b;
  } cases[] = {
      {"e", "\xE9"},      {"\xE9", "f"},       {"ez", "\xC9t\xE9"},
      {"ebb", "\xE9" "clair"}, {"\xE9" "clair", "fable"},
      {"n", "\xF1"},      {"\xD1", "o"},       {"o", "\xF6"},        {"\xF8", "p"},
      {"s", "\xDF"},      {"\xDF", "t"},       {"s", "\x9A"},        {"u", "\xFC"},
      {"\xDC", "v"},      {"y", "\xFF"},       {"\x9F", "z"},        {"z", "\xFE"},
      {"a", "\xE5"},      {"\xC5", "b"},       {"c", "\xC7"},        {"\xE7", "d"},
  };
  for (const Case& c : cases) {
    EXPECT_LT(CompareAnsiIgnoringCase(c.a, c.b), 0) << c.a << " < " << c.b;
    EXPECT_GT(CompareAnsiIgnoringCase(c.b, c.a), 0) << c.b << " > " << c.a;
  }
}

}  // namespace
