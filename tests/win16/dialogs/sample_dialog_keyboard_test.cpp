// The sample dialog driven through the injected keyboard: tab order, Enter and
// Escape, mnemonics, check boxes and the edit field.
#include "tests/win16/dialogs/sample_dialog.h"

namespace {

using KeyboardTest = SampleDialogTest;

TEST_F(KeyboardTest, TabVisitsTheTabStopsInTemplateOrderAndShiftTabGoesBack) {
  Open();
  ASSERT_NE(dlg, 0);
  // WM_INITDIALOG answered TRUE: the first tab stop has the focus.
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kCombo));
  const std::vector<int> order{kList, kExtract, kCancel, kNames, kDates, kAttributes, kOverwrite, kEdit, kCreateDir, kCombo};
  for (int id : order) {
    Type(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
  }
  for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
    TypeWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), *it);
  }
  Screenshot("initial");
}
}  // namespace
