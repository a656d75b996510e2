/*
 * Checks ListItems. A sorted list places each added text by case-insensitive ANSI collation, keeps
 * equal texts in arrival order, and Add returns the index the text landed at. An unsorted list
 * appends, inserts by index and deletes, and refuses indexes out of range.
 */
#include "platform/win16/controls/list_items.h"

#include <gtest/gtest.h>

#include "platform/runtime/ansi_collation.h"

namespace {

std::vector<std::string> Texts(const ListItems& items) {
  std::vector<std::string> out;
  for (int i = 0; i < items.Count(); ++i) out.push_back(items.Text(i));
  return out;
}

TEST(ListItems, SortedListOrdersWithoutRegardToCase) {
  ListItems items(true);
  for (const char* t : {"999fonts|6", "001WINDOWS|7", "999Color|6", "000c:\\|7", "002SYSTEM|8",
                        "999apps|6", "999\xC9t\xE9|6", "999\xE9z|6"})
    items.Add(t, 0);
  // Whole texts are compared, so the digit prefixes decide first. Within "999", the entries
  // starting with non-ASCII bytes fall between "Color" and "fonts", not after every ASCII letter
  // as plain byte order would put them.
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"000c:\\|7", "001WINDOWS|7", "002SYSTEM|8",
                                                    "999apps|6", "999Color|6", "999\xC9t\xE9|6",
                                                    "999\xE9z|6", "999fonts|6"}));
}

TEST(ListItems, SortedListCollatesHiddenSuffixesPunctuationDigitsAndAccents) {
  ListItems items(true);
  for (const char* t : {"999lib64|6", "999lib32|6", "999lib|6", "999libexec|6", "999Zeta|6", "999\xE9t\xE9|6",
                        "999etc|6", "999f|6", "9992020|6", "999_build|6", "999.cache|6"})
    items.Add(t, 0);
  // Punctuation sorts before digits, and digits before letters. A prefix sorts before its longer
  // forms ("lib" before "lib32"), and "Zeta" comes last despite its capital.
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"999.cache|6", "999_build|6", "9992020|6", "999etc|6",
                                                    "999\xE9t\xE9|6", "999f|6", "999lib|6", "999lib32|6",
                                                    "999lib64|6", "999libexec|6", "999Zeta|6"}));
}

TEST(ListItems, EqualTextsKeepArrivalOrderAndAddReturnsTheIndex) {
  ListItems items(true);
  EXPECT_EQ(items.Add("b", 1), 0);
  // "B" equals "b" ignoring case, so it goes after it: index 1.
  EXPECT_EQ(items.Add("B", 2), 1);
  // "a" goes first and pushes both down, so data 1 is now at index 1 and data 2 at index 2.
  EXPECT_EQ(items.Add("a", 3), 0);
  EXPECT_EQ(items.Data(1), 1u);
  EXPECT_EQ(items.Data(2), 2u);
  EXPECT_LT(CompareAnsiIgnoringCase("ab", "ABC"), 0);
  EXPECT_EQ(CompareAnsiIgnoringCase("Fonts", "fONTS"), 0);
}

TEST(ListItems, UnsortedListAppendsInsertsAndDeletes) {
  ListItems items(false);
  items.Add("z", 0);
  items.Add("a", 0);
  EXPECT_EQ(items.Insert(1, "m", 0), 1);
  // Index 5 is beyond the three items: -1, and the list is unchanged.
  EXPECT_EQ(items.Insert(5, "x", 0), -1);
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"z", "m", "a"}));
  EXPECT_TRUE(items.Delete(0));
  // After one deletion only two items are left, so index 2 is out of range.
  EXPECT_FALSE(items.Delete(2));
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"m", "a"}));
}

}  // namespace
