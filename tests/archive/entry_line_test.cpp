/*
 * Checks that EntryLine joins a name and five numbers with tabs, and that GetItem splits such a
 * line back into one-based fields.
 */
#include "archive/entry_line.h"

#include <gtest/gtest.h>

#include "platform/runtime/float_text.h"

TEST(EntryLine, ReadmeExampleGivesTheDocumentedLine) {
  // Fixes the decimal separator so the expected timestamp text does not depend on a global
  // setting.
  SetDecimalSeparator('.');
  // The timestamp prints with 15 significant digits, so 729037.4696527778 becomes
  // 729037.469652778. A whole value such as 729037.0 prints with no decimal point.
  EXPECT_EQ(EntryLine("README.TXT", 7913, 3162, 32, 729037.4696527778, 161954),
            "README.TXT\t7913\t3162\t32\t729037.469652778\t161954");
  EXPECT_EQ(EntryLine("\\DIR\\A", -1, 0, -32768, 729037.0, 0), "\\DIR\\A\t-1\t0\t-32768\t729037\t0");
}

TEST(GetItem, TakesNumberedFields) {
  const ShortString tab = "\t";
  struct Case {
    const char* text;
    ShortString sep;
    int16_t item;
    const char* field;
  } cases[] = {
      {"a\tb\tc", tab, 1, "a"},  {"a\tb\tc", tab, 3, "c"},  {"a\tb\tc", tab, 4, ""},
      {"a\tb\tc", tab, 0, ""},   {"a\tb\tc", tab, -1, ""},  {"a\t\tc", tab, 2, ""},
      {"a\t\tc", tab, 3, "c"},   {"ab\t", tab, 1, "ab"},    {"ab\t", tab, 2, ""},
      {"ab\t", tab, 3, ""},      {"abc", tab, 1, "abc"},    {"abc", tab, 2, ""},
      {"x--y", "--", 2, "y"},    {"x--y", "--", 1, "x"},    {"x-y", "--", 1, "x-y"},
      {"a\tb", "", 1, "a\tb"},   {"a\tb", "", 2, ""},       {"", tab, 1, ""},
  };
  // Items count from 1. Item zero, a negative item or one past the last field gives an empty
  // string. With an empty separator the whole text is item 1.
  for (const auto& c : cases)
    EXPECT_EQ(GetItem(c.text, c.sep, c.item), c.field) << "'" << c.text << "' item " << c.item;
}

TEST(GetItem, ReadsBackEveryFieldOfAnEntryLine) {
  SetDecimalSeparator('.');
  ShortString line(EntryLine("SUB\\FILE.DAT", 100, 50, 33, 728919.4125694444, 7));
  const char* fields[] = {"SUB\\FILE.DAT", "100", "50", "33", "728919.412569444", "7"};
  for (int16_t i = 1; i <= 6; ++i) EXPECT_EQ(GetItem(line, "\t", i), fields[i - 1]);
}
