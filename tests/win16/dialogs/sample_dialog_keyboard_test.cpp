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

namespace {

TEST_F(KeyboardTest, EnterSendsTheDefaultButtonOrTheFocusedPushButtonAndEscapeCancels) {
  Open();
  TakeCommands();
  Type(VK_TAB);  // the list box: Enter is not its key
  Type(VK_RETURN);
  EXPECT_EQ(TakeCommands(), (Steps{{kCombo, CBN_KILLFOCUS}, {kList, LBN_SETFOCUS}, {kExtract, BN_CLICKED}}));
  Type(VK_TAB);
  Type(VK_TAB);  // Cancel has the focus and shows as the default meanwhile
  EXPECT_EQ(SendDlgItemMessage(dlg, kCancel, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  EXPECT_EQ(SendDlgItemMessage(dlg, kExtract, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
  Screenshot("focus_push_button");
  TakeCommands();
  Type(VK_RETURN);
  EXPECT_EQ(TakeCommands(), (Steps{{kCancel, BN_CLICKED}}));
  Type(VK_TAB);  // a check box: the template's default comes back
  EXPECT_EQ(SendDlgItemMessage(dlg, kExtract, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  TakeCommands();
  Type(VK_ESCAPE);
  EXPECT_EQ(TakeCommands(), (Steps{{kCancel, BN_CLICKED}}));
}

WNDPROC g_list_proc = nullptr;
std::vector<WPARAM> g_keys_in_subclass;

LRESULT ListSubclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_KEYDOWN) g_keys_in_subclass.push_back(wp);
  return CallWindowProc(g_list_proc, hwnd, msg, wp, lp);
}

// A list box takes no Enter of its own, so the default button gets it; a
// program that replaced the list box's procedure asks for it there.
TEST_F(KeyboardTest, EnterReachesAFocusedListBoxOnlyWhenTheProgramReplacedItsProcedure) {
  for (bool subclassed : {false, true}) {
    SCOPED_TRACE(subclassed ? "subclassed" : "the list box's own procedure");
    Open();
    HWND list = GetDlgItem(dlg, kList);
    if (subclassed) {
      g_list_proc = reinterpret_cast<WNDPROC>(GetWindowLong(list, GWL_WNDPROC));
      SetWindowLong(list, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(ListSubclass));
    }
    g_keys_in_subclass.clear();
    CommandLog().clear();
    Type(VK_TAB);
    ASSERT_EQ(GetFocus(), list);
    Type(VK_DOWN);
    Type(VK_RETURN);
    EXPECT_EQ(CommandsFrom(kExtract).size(), subclassed ? 0u : 1u);
    EXPECT_EQ(g_keys_in_subclass, subclassed ? (std::vector<WPARAM>{VK_DOWN, VK_RETURN}) : std::vector<WPARAM>{});
    Type(VK_TAB);  // elsewhere Enter is the default button's again
    Type(VK_TAB);
    Type(VK_TAB);
    ASSERT_EQ(GetFocus(), GetDlgItem(dlg, kNames));
    Type(VK_RETURN);
    EXPECT_EQ(CommandsFrom(kExtract).size(), subclassed ? 1u : 2u);
    DestroyWindow(dlg);
  }
}

TEST_F(KeyboardTest, CheckBoxesToggleByMouseSpaceAndMnemonics) {
  Open();
  ClickAt(At(kNames, 5, 5));
  EXPECT_EQ(IsDlgButtonChecked(dlg, kNames), 1u);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kNames));
  Screenshot("focus_check_box");
  Type(VK_SPACE);
  EXPECT_EQ(IsDlgButtonChecked(dlg, kNames), 0u);
  TypeWith(VK_MENU, 'D');  // Alt+D: "File &Date/time"
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kDates));
  EXPECT_EQ(IsDlgButtonChecked(dlg, kDates), 1u);
  Type('A');  // a check box takes no characters: a plain mnemonic works too
  EXPECT_EQ(IsDlgButtonChecked(dlg, kAttributes), 1u);
  EXPECT_EQ(CommandsFrom(kNames).size(), 2u);
  EXPECT_EQ(CommandsFrom(kDates).size(), 1u);
  // Pressed and released outside, the box is left alone.
  display->PressMouse(At(kOverwrite, 5, 5));
  display->MoveMouse(At(kOverwrite, -40, 5));
  display->ReleaseMouse(At(kOverwrite, -40, 5));
  Pump();
  EXPECT_EQ(IsDlgButtonChecked(dlg, kOverwrite), 0u);
  CheckDlgButton(dlg, kOverwrite, 1);
  EXPECT_EQ(SendDlgItemMessage(dlg, kOverwrite, BM_GETCHECK, 0, 0), 1);
}

TEST_F(KeyboardTest, EditFieldTakesOnlyWhatFitsItsWidth) {
  Open();
  TypeWith(VK_MENU, 'M');  // the label "Na&me:" hands the focus to the field after it
  HWND edit = GetDlgItem(dlg, kEdit);
  ASSERT_EQ(GetFocus(), edit);
  int beeps = MessageBeepCount();
  TypeText("wwwwwwwwwwwwwwwwwwww");
  char text[64];
  int length = GetDlgItemText(dlg, kEdit, text, sizeof text);
  EXPECT_GT(length, 3);
  EXPECT_LT(length, 20);
  EXPECT_GT(MessageBeepCount(), beeps);
  // What was taken fits the client area; one more character would not.
  HDC hdc = GetDC(edit);
  SelectObject(hdc, static_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0)));
  RECT client;
  GetClientRect(edit, &client);
  EXPECT_LE(LOWORD(GetTextExtent(hdc, text, length)), client.right);
  EXPECT_GT(LOWORD(GetTextExtent(hdc, "wwwwwwwwwwwwwwwwwwww", length + 1)), client.right - 4);
  ReleaseDC(edit, hdc);
  Screenshot("focus_edit");
  Type(VK_BACK);
  Type(VK_HOME);
  Type(VK_DELETE);
  EXPECT_EQ(GetDlgItemText(dlg, kEdit, text, sizeof text), length - 2);
  TypeWith(VK_SHIFT, VK_END);  // select all, then replace it
  TypeText("ab");
  Type(VK_LEFT);
  TypeText("X");
  EXPECT_EQ(GetDlgItemText(dlg, kEdit, text, sizeof text), 3);
  EXPECT_STREQ(text, "aXb");
}

TEST_F(KeyboardTest, DialogItemIntegersParseAsTheSystemDoes) {
  Open();
  struct Case {
    const char* text;
    BOOL is_signed;
    UINT value;
    BOOL translated;
  } cases[] = {{"42", TRUE, 42, TRUE},       {"  7", FALSE, 7, TRUE},      {"-5", TRUE, 0xFFFB, TRUE},
               {"-5", FALSE, 0, FALSE},      {"", TRUE, 0, FALSE},         {"12x", TRUE, 0, FALSE},
               {"65535", FALSE, 65535, TRUE}, {"32768", TRUE, 0, FALSE},   {"70000", FALSE, 0, FALSE}};
  for (const Case& c : cases) {
    SetDlgItemText(dlg, kBar, c.text);
    BOOL translated = 2;
    EXPECT_EQ(GetDlgItemInt(dlg, kBar, &translated, c.is_signed), c.value) << c.text;
    EXPECT_EQ(translated, c.translated) << c.text;
  }
  SetDlgItemInt(dlg, kBar, static_cast<UINT>(-12), TRUE);
  char text[16];
  GetDlgItemText(dlg, kBar, text, sizeof text);
  EXPECT_STREQ(text, "-12");
}

}  // namespace
