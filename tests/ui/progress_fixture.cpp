/*
 * Builds the progress dialog from the "QZProgressClass" template with ProgressDialogProc, points
 * both global handles at it, shows it and pumps until idle, then records the GDI objects alive so
 * tests can compare against that count. SpyOnControls swaps in SpyProc for controls 1 and 2.
 * SpyProc counts each (control id, message) pair in a file-level map before passing the message on
 * to the saved procedure, and Received reads those counts back.
 */
#include "tests/ui/progress_fixture.h"

#include "platform/win16/kernel.h"
#include "platform/win16/user/window_system.h"
#include "ui/main_window.h"
#include "ui/progress_dialog.h"
#include "ui/progress_reporting.h"

namespace {
// Old procedures of the spied controls and what they received, by control id.
std::map<int, WNDPROC> old_procs;
// Keyed by control id and message together, so one map serves WM_SETTEXT, WM_PAINT and posted user
// messages alike.
std::map<std::pair<int, UINT>, int> received;

LRESULT SpyProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  int id = GetDlgCtrlID(hwnd);
  ++received[{id, msg}];
  // old_procs.at throws std::out_of_range for an id that was never subclassed; only ids 1 and 2
  // ever are.
  return CallWindowProc(old_procs.at(id), hwnd, msg, wp, lp);
}
}  // namespace

COLORREF Face() { return GetSysColor(COLOR_BTNFACE); }
COLORREF Highlight() { return GetSysColor(COLOR_HIGHLIGHT); }
COLORREF HighlightText() { return GetSysColor(COLOR_HIGHLIGHTTEXT); }

void ProgressDialogTest::SetUp() {
  UiTest::SetUp();
  // Made before the dialog exists; the window tests compare the dialog's class background and its
  // WM_CTLCOLOR answers with this exact handle.
  hbr = CreateSolidBrush(Face());
  dialog = CreateDialog(GetProgramInstance(), "QZProgressClass", 0, ProgressDialogProc);
  ASSERT_NE(dialog, 0);
  hDlgProgress = dialog;
  hdlgProgress = dialog;
  ShowWindow(dialog, SW_SHOW);
  // Pumping first lets the first paint finish, so gdi_with_dialog already includes what the
  // painted dialog holds.
  RunMessagesUntilIdle();
  gdi_with_dialog = GetGdiObjectCounts();
}

void ProgressDialogTest::TearDown() {
  // The dialog goes before the maps are cleared: messages sent while it is destroyed still reach
  // SpyProc, which needs old_procs to forward them.
  DestroyWindow(dialog);
  old_procs.clear();
  received.clear();
  DeleteObject(hbr);
  hbr = 0;
  UiTest::TearDown();
}

void ProgressDialogTest::SetItemWidth(int id, int width) {
  RECT r;
  GetWindowRect(Item(id), &r);
  POINT top_left{r.left, r.top};
  ScreenToClient(dialog, &top_left);
  // The window rect is in screen coordinates while MoveWindow wants the dialog's client
  // coordinates, hence the conversion; the height is kept from the rect.
  MoveWindow(Item(id), top_left.x, top_left.y, width, r.bottom - r.top, TRUE);
  RunMessagesUntilIdle();
}

RECT ProgressDialogTest::ItemClient(int id) const {
  RECT r;
  GetClientRect(Item(id), &r);
  return r;
}

std::vector<std::vector<COLORREF>> ProgressDialogTest::BarPixels() const {
  RECT r = ItemClient(2);
  HDC hdc = GetDC(Item(2));
  // Indexed rows[y][x]; the client rect starts at 0,0, so right and bottom are the width and
  // height.
  std::vector<std::vector<COLORREF>> rows(r.bottom, std::vector<COLORREF>(r.right));
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) rows[y][x] = GetPixel(hdc, x, y);
  ReleaseDC(Item(2), hdc);
  return rows;
}

void ProgressDialogTest::SpyOnControls() {
  // Only the path text (1) and the bar (2) are subclassed, so Received counts nothing for other
  // ids.
  for (int id : {1, 2})
    old_procs[id] = reinterpret_cast<WNDPROC>(
        SetWindowLong(Item(id), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyProc)));
}

int ProgressDialogTest::Received(int id, UINT message) const {
  auto it = received.find({id, message});
  // find rather than operator[], so asking about an unseen pair returns 0 without adding an entry.
  return it == received.end() ? 0 : it->second;
}
