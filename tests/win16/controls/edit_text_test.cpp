/*
 * Checks the EditText model on its own: typing through ReplaceSelection under a fit predicate,
 * caret moves, deletion in both directions, and selection clamping.
 */
#include "platform/win16/controls/edit_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EditText, TypingStopsAtTheFitLimitAndLeavesTheTextAlone) {
  EditText edit;
  auto fits = [](const std::string& s) { return s.size() <= 4; };
  // fits allows at most four characters, so 'e' and 'f' are refused.
  for (char c : std::string("abcdef")) edit.ReplaceSelection(std::string(1, c), fits);
  EXPECT_EQ(edit.Text(), "abcd");
  EXPECT_EQ(edit.Caret(), 4);
  // Replacing a selection may keep the length: it fits.
  edit.Select(1, 3);
  EXPECT_TRUE(edit.ReplaceSelection("X", fits));
  EXPECT_EQ(edit.Text(), "aXd");
  // False shows that the selection collapsed after the last replacement: "YZ" is inserted, which
  // would make five characters.
  EXPECT_FALSE(edit.ReplaceSelection("YZ", fits));
  EXPECT_EQ(edit.Text(), "aXd");
}

TEST(EditText, BackspaceDeleteAndSelectionByExtension) {
  EditText edit;
  edit.SetText("hello");
  edit.MoveCaret(5, false);
  EXPECT_TRUE(edit.DeleteBackward());
  EXPECT_EQ(edit.Text(), "hell");
  // The caret is at the end, so there is nothing forward to delete.
  EXPECT_FALSE(edit.DeleteForward());
  edit.MoveCaret(0, false);
  EXPECT_FALSE(edit.DeleteBackward());
  EXPECT_TRUE(edit.DeleteForward());
  EXPECT_EQ(edit.Text(), "ell");
  edit.MoveCaret(1, false);
  edit.MoveCaret(3, true);
  EXPECT_EQ(edit.SelectionStart(), 1);
  EXPECT_EQ(edit.SelectionEnd(), 3);
  // With a selection, backspace removes the selection ("ll") instead of one character.
  EXPECT_TRUE(edit.DeleteBackward());
  EXPECT_EQ(edit.Text(), "e");
  // Out-of-range ends are clamped to 0 and the text length.
  edit.Select(-4, 99);
  EXPECT_EQ(edit.SelectionStart(), 0);
  EXPECT_EQ(edit.SelectionEnd(), 1);
}

}  // namespace
