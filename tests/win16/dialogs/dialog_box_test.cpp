// DialogBox's modal loop, dialogs of a registered class, and the gallery
// pictures of looks the other tests do not leave on screen.
#include "platform/win16/dialogs/dialog_template.h"
#include "tests/win16/dialogs/sample_dialog.h"

namespace {

using DialogBoxTest = SampleDialogTest;

// Shared with EndingProc, which as a dialog procedure has no other way to reach the owner.
HWND g_owner = 0;
// One entry per OK command: whether the owner was enabled at that moment.
std::vector<bool> g_owner_enabled_seen;

BOOL EndingProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
  // Records the owner's state, then ends with 42; every other message goes to SampleDialogProc.
  if (msg == WM_COMMAND && wp == IDOK) {
    g_owner_enabled_seen.push_back(IsWindowEnabled(g_owner) != 0);
    EndDialog(hdlg, 42);
    return TRUE;
  }
  return SampleDialogProc(hdlg, msg, wp, lp);
}

LRESULT PlainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Each message is logged with its number as id and control 0. A WM_COMMAND is logged a second
  // time with its control handle and notification, so the control field tells the two kinds apart.
  CommandLog().push_back({static_cast<int>(msg), 0, 0});  // every message, by number
  if (msg == WM_COMMAND) CommandLog().push_back({static_cast<int>(wp), static_cast<HWND>(LOWORD(lp)), HIWORD(lp)});
  return DefWindowProc(hwnd, msg, wp, lp);
}

HWND MakeOwner() {
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "Owner";
  RegisterClass(&wc);
  return CreateWindow("Owner", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 300, 200, 100, 0, 0, 0, nullptr);
}

TEST_F(DialogBoxTest, ReturnsTheEndDialogValueWithTheOwnerDisabledMeanwhile) {
  g_owner = MakeOwner();
  g_owner_enabled_seen.clear();
  // Enter reaches the modal loop, which hands it to the dialog keyboard: the default button's command.
  display->TypeKey(VK_RETURN);
  int result = DialogBox(0, "sampledialog", g_owner, EndingProc);
  EXPECT_EQ(result, 42);
  // Exactly one OK arrived, and the owner was disabled while the dialog ran.
  EXPECT_EQ(g_owner_enabled_seen, std::vector<bool>{false});
  EXPECT_TRUE(IsWindowEnabled(g_owner));
  EXPECT_EQ(GetActiveWindow(), g_owner);
  // The dialog is gone: no top-level window but the owner is left.
  EXPECT_EQ(GetWindow(g_owner, GW_HWNDNEXT), 0);
  // An unknown template gives -1 and leaves the owner enabled.
  EXPECT_EQ(DialogBox(0, "NoSuchTemplate", g_owner, EndingProc), -1);
  EXPECT_TRUE(IsWindowEnabled(g_owner));
}

BOOL OkOrCancelEndsProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND && (wp == IDOK || wp == IDCANCEL)) {
    EndDialog(hdlg, static_cast<int>(wp));
    return TRUE;
  }
  return SampleDialogProc(hdlg, msg, wp, lp);
}

TEST_F(DialogBoxTest, SystemMenuCloseCancelsAndEscapeLeavesOnlyTheMenu) {
  struct Case {
    const char* name;
    std::vector<WORD> keys;  // after Alt+Space
    int expected;
  } cases[] = {
      {"Close", {'C'}, IDCANCEL},
      {"Escape leaves the menu, Enter then presses the default button", {VK_ESCAPE, VK_RETURN}, IDOK},
      {"Move, then Enter ends the move and not the dialog", {'M', VK_RIGHT, VK_RETURN, VK_ESCAPE}, IDCANCEL},
  };
  for (const Case& c : cases) {
    // Each case queues its own keys just before its own DialogBox.
    display->TypeKeyWith(VK_MENU, VK_SPACE);
    for (WORD k : c.keys) display->TypeKey(k);
    EXPECT_EQ(DialogBox(0, "sampledialog", 0, OkOrCancelEndsProc), c.expected) << c.name;
  }
}

TEST_F(DialogBoxTest, ATemplateNamingARegisteredClassRunsThatClassAlone) {
  WNDCLASS wc;
  wc.lpfnWndProc = PlainProc;
  // A class used for dialogs needs DLGWINDOWEXTRA bytes for the dialog manager.
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = "SampleClass";
  ASSERT_TRUE(RegisterClass(&wc));
  static const DialogTemplate t{
      .style = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
      .cx = 100, .cy = 40,
      .class_name = "SampleClass",
      .caption = "Classed",
      .items = {{1, "BUTTON", "OK", 10, 10, 40, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
                {2, "BUTTON", "Cancel", 55, 10, 40, 14, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP}}};
  RegisterDialogTemplate("CLASSED", t);
  // The template was registered as "CLASSED"; the assertion below shows that "Classed" still finds
  // it. With no dialog procedure, PlainProc receives everything.
  dlg = CreateDialog(0, "Classed", 0, nullptr);
  ASSERT_NE(dlg, 0);
  Pump();
  auto got = [](UINT m) {
    for (const Command& c : CommandLog())
      if (c.id == static_cast<int>(m) && c.control == 0) return true;
    return false;
  };
  EXPECT_TRUE(got(WM_CREATE));
  // The class procedure sees WM_CREATE but is never sent WM_INITDIALOG.
  EXPECT_FALSE(got(WM_INITDIALOG));
  EXPECT_NE(GetDlgItem(dlg, 2), 0);
  // Client area of 100 x 40 dialog units.
  RECT client;
  GetClientRect(dlg, &client);
  // These numbers imply base units of 6 by 13 pixels: 100·6/4 = 150 and 40·13/8 = 65.
  EXPECT_EQ(client.right, 150);
  EXPECT_EQ(client.bottom, 65);
  // No dialog procedure to choose: the focus starts on the first tab stop.
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 1));
  CommandLog().clear();
  Type(VK_RETURN);
  Type(VK_ESCAPE);
  std::vector<int> ids;
  // Entries with a control handle are the WM_COMMAND records: Enter gives the default button's id
  // 1, and Escape gives 2.
  for (const Command& c : CommandLog())
    if (c.control) ids.push_back(c.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST_F(DialogBoxTest, GalleryOfAPushedButtonAndADisabledDialog) {
  Open();
  SetDlgItemText(dlg, kBar, "80");
  // Pressed but not released: the button shows its pushed state, and no command is sent yet.
  display->PressMouse(At(kCreateDir, 10, 5));
  Pump();
  // Bit 4 of the button state is the pushed highlight.
  EXPECT_EQ(SendDlgItemMessage(dlg, kCreateDir, BM_GETSTATE, 0, 0) & 4, 4);
  Screenshot("pushed_button");
  display->ReleaseMouse(At(kCreateDir, 10, 5));
  Pump();
  // Releasing over the button gives exactly one command.
  EXPECT_EQ(CommandsFrom(kCreateDir).size(), 1u);
  // The bar is redrawn from its new text without anything else asking.
  std::vector<DRAWITEMSTRUCT> bar = DrawsFor(kBar);
  // Cleared so that only the redraw caused by the new text is counted.
  DrawLog().clear();
  SetDlgItemText(dlg, kBar, "25");
  Pump();
  ASSERT_EQ(DrawsFor(kBar).size(), 1u);
  // The bar is an owner-drawn button, redrawn whole.
  EXPECT_EQ(DrawsFor(kBar)[0].itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(DrawsFor(kBar)[0].CtlType, ODT_BUTTON);
  EnableWindow(GetDlgItem(dlg, kNames), FALSE);
  EnableWindow(GetDlgItem(dlg, kCancel), FALSE);
  EnableWindow(dlg, FALSE);
  Pump();
  Screenshot("disabled");
  ClickAt(At(kOverwrite, 5, 5));
  // The click on the check box is ignored while the dialog is disabled.
  EXPECT_EQ(IsDlgButtonChecked(dlg, kOverwrite), 0u);  // a disabled dialog takes no clicks
}

}  // namespace
