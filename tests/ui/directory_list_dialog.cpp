/*
 * Gives list tests a modeless dialog that holds only the drive list and the directory list, both
 * taken from the main dialog's template. The dialog's procedure passes each WM_DRAWITEM on to the
 * program's drawing routine for that list. SetUp registers the template, which OpenLists needs,
 * and resets curItem. The helpers read item texts through list or combo messages, compare screen
 * pixels with bitmap resources, measure text, and run a drawing once for each allocation that can
 * be made to fail. DrawRequest fills in the draw request for drawing an item by hand.
 */
#include "tests/ui/directory_list_dialog.h"

#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"
#include "platform/win16/dialogs/dialog_template.h"
#include "platform/win16/kernel.h"
#include "ui/directory_list.h"
#include "ui/drive_list.h"

namespace {

// The two list controls of the main dialog's template, in a dialog of the
// dialog manager's own class, with free room below them where tests draw
// items by hand.
const DialogTemplate& ListsTemplate() {
  // Built once, on first use. Only controls 5 and 6 are copied, and the height grows by 50
  // template units to leave room below the lists for hand-drawn items.
  static const DialogTemplate lists = [] {
    const DialogTemplate* main = FindDialogTemplate("QZWNDCLASS");
    DialogTemplate t;
    t.style = main->style;
    t.x = main->x;
    t.y = main->y;
    t.cx = main->cx;
    t.cy = static_cast<int16_t>(main->cy + 50);
    t.caption = "Lists";
    for (const DialogItemTemplate& item : main->items)
      if (item.id == kDriveList || item.id == kDirList) t.items.push_back(item);
    return t;
  }();
  return lists;
}

BOOL ListsDialogProc(HWND, UINT msg, WPARAM wp, LPARAM lp) {
  // Returning TRUE lets the dialog manager give the focus to its first control.
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg != WM_DRAWITEM) return FALSE;
  const auto& dis = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
  if (wp == kDriveList) DrawDriveListItem(dis);
  if (wp == kDirList) DrawDirListItem(dis);
  // Any WM_DRAWITEM counts as handled, even one that comes from neither list.
  return TRUE;
}

}  // namespace

const std::vector<LookCase>& LookCases() {
  // The fourth case carries focus as well as selected, so its state is not exactly "selected" and
  // its item is not highlighted.
  static const std::vector<LookCase> cases{
      {ODA_DRAWENTIRE, 0, false, false},
      {ODA_DRAWENTIRE, ODS_SELECTED, true, false},
      {ODA_SELECT, ODS_SELECTED, true, false},
      {ODA_SELECT, ODS_SELECTED | ODS_FOCUS, false, false},  // not exactly "selected"
      {ODA_DRAWENTIRE, ODS_SELECTED | ODS_DISABLED, false, false},
      {ODA_FOCUS, 0, true, false},
      {ODA_FOCUS, ODS_FOCUS, true, true},
      {ODA_FOCUS, ODS_SELECTED | ODS_FOCUS, true, true},
  };
  return cases;
}

void ListsTest::SetUp() {
  UiTest::SetUp();
  RegisterDialogTemplate("ListsTest", ListsTemplate());
  // curItem is shared state that drawing writes to, so each test starts it at 0.
  curItem = 0;
}

HWND ListsTest::OpenLists() {
  dlg = CreateDialog(GetProgramInstance(), "ListsTest", 0, ListsDialogProc);
  // Pumping messages lets the new dialog paint before the test reads any pixels.
  Pump(dlg);
  return dlg;
}

std::vector<std::string> ListsTest::ItemTexts(int id) const {
  // The drive list is a combo box and uses CB_ messages, while the directory list uses LB_
  // messages.
  bool combo = id == kDriveList;
  LRESULT count = Send(id, combo ? CB_GETCOUNT : LB_GETCOUNT);
  std::vector<std::string> items;
  for (LRESULT i = 0; i < count; ++i) {
    char text[256] = {};
    Send(id, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.emplace_back(text);
  }
  return items;
}

COLORREF ListsTest::Pixel(HWND window, int x, int y) const {
  HDC hdc = GetDC(window);
  COLORREF c = GetPixel(hdc, x, y);
  ReleaseDC(window, hdc);
  return c;
}

bool ListsTest::PictureAt(HWND window, int number, int x, int y, int width, int height, int first_row,
                          int end_row) const {
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = LoadBitmap(GetProgramInstance(), MAKEINTRESOURCE(static_cast<WORD>(number)));
  HGDIOBJ old = SelectObject(memory, bitmap);
  // If the bitmap cannot be loaded, the comparison fails without looking at any pixels.
  bool same = bitmap != 0;
  for (int row = 0; row < height && same; ++row) {
    // Rows outside the window's band from first_row to end_row are skipped. They still count
    // towards height, so the bitmap rows stay lined up with the screen rows.
    if (y + row < first_row || y + row >= end_row) continue;
    for (int column = 0; column < width && same; ++column)
      same = GetPixel(screen, x + column, y + row) == GetPixel(memory, column, row);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return same;
}

RECT ListsTest::MeasuredText(HDC hdc, const std::string& text, int left, int top) const {
  RECT r{left, top, left, top};
  // DT_CALCRECT only measures. It widens and heightens the empty rectangle from left, top and
  // draws nothing.
  DrawText(hdc, text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_CALCRECT);
  return r;
}

void ListsTest::ExpectReleasedWhenMemoryRunsOut(HDC hdc, const std::function<void()>& draw) const {
  GdiObjectCounts objects = GetGdiObjectCounts();
  int64_t blocks = HeapBlocksInUse();
  COLORREF text_color = GetTextColor(hdc);
  bool drawn = false;
  // Countdown n makes the n-th heap request fail, and 0 turns this off again before the checks.
  // The loop ends after the first run that completes.
  for (uint64_t fail_at = 1; !drawn; ++fail_at) {
    SetHeapFailureCountdown(fail_at);
    try {
      draw();
      drawn = true;
    } catch (const EOutOfMemory&) {
    }
    SetHeapFailureCountdown(0);
    EXPECT_EQ(GetGdiObjectCounts(), objects) << fail_at;
    // One extra block is allowed, for a zero-terminated copy that may stay alive after a
    // successful draw.
    EXPECT_LE(HeapBlocksInUse(), blocks + 1) << fail_at;  // at most the zero-terminated copy
    EXPECT_EQ(GetTextColor(hdc), text_color) << fail_at;
    ASSERT_LT(fail_at, 20u) << "the drawing never got through";
  }
}

DRAWITEMSTRUCT DrawRequest(HWND control, int item, UINT action, UINT state, HDC hdc, RECT rect) {
  DRAWITEMSTRUCT dis;
  // The control type is chosen from the id: the drive list is a combo box and every other control
  // a list box.
  dis.CtlType = GetDlgCtrlID(control) == kDriveList ? ODT_COMBOBOX : ODT_LISTBOX;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
  dis.itemID = static_cast<UINT>(item);
  dis.itemAction = action;
  dis.itemState = state;
  dis.hwndItem = control;
  dis.hDC = hdc;
  dis.rcItem = rect;
  return dis;
}
