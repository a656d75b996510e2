/*
 * Helpers for tests that drive the real main dialog. SetUp chains to UiTest and then registers the
 * program's exports. Send addresses controls of hDlg, and Items, Selected and IsChecked are built
 * on it.
 */
#include "tests/ui/main_dialog_fixture.h"

#include "platform/dos/dos_directories.h"
#include "tests/support/screen_repaint.h"
#include "ui/exports.h"
#include "ui/main_window.h"

void MainDialogTest::SetUp() {
  UiTest::SetUp();
  RegisterProgramExports();
}

LRESULT MainDialogTest::Send(int id, UINT msg, WPARAM wp, LPARAM lp) const {
  return SendDlgItemMessage(hDlg, id, msg, wp, lp);
}

std::vector<std::string> MainDialogTest::Items(int id) const {
  // Id 5 is read with combo box messages; every other id is read with list box messages.
  bool combo = id == 5;
  std::vector<std::string> items;
  auto count = static_cast<int>(Send(id, combo ? CB_GETCOUNT : LB_GETCOUNT));
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    Send(id, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.emplace_back(text);
  }
  return items;
}

int MainDialogTest::Selected(int id) const {
  return static_cast<int16_t>(Send(id, id == 5 ? CB_GETCURSEL : LB_GETCURSEL));
}

void MainDialogTest::ExpectScreenAsRepainted(const char* screenshot) const {
  if (screenshot) Screenshot(screenshot);
  RepaintDifference d = DifferenceFromFullRepaint();
  EXPECT_EQ(d.pixels, 0) << "a full repaint changed the screen: " << Describe(d);
}

void MainDialogTest::StartIn(const std::string& dos_dir) {
  // The drive part alone, "C:" from "C:\WORK", goes first, so that drive is current before its
  // directory is set.
  DosChDir(dos_dir.substr(0, 2));
  DosChDir(dos_dir);
}
