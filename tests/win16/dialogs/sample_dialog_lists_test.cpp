// The sample dialog's owner-drawn list box and combo box through the injected
// mouse and keyboard: order, draw requests, notifications, scrolling.
#include "tests/win16/dialogs/sample_dialog.h"

namespace {

using ListsTest = SampleDialogTest;

const char* const kDirectories[] = {"999fonts|6", "001WINDOWS|7", "999Color|6", "000c:\\|7", "002SYSTEM|8",
                                    "999apps|6",  "999Help|6",    "999inf|6",   "999MEDIA|6", "999spool|6",
                                    "999Temp|6",  "999viewers|6", "999zeta|6",  "999Bin|6"};

void FillList(HWND dlg) {
  SendDlgItemMessage(dlg, kList, WM_SETREDRAW, FALSE, 0);
  SendDlgItemMessage(dlg, kList, LB_RESETCONTENT, 0, 0);
  for (const char* d : kDirectories) SendDlgItemMessage(dlg, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
  SendDlgItemMessage(dlg, kList, WM_SETREDRAW, TRUE, 0);
}

void FillCombo(HWND dlg) {
  for (const char* d : {"a:|1", "c: [system]|2", "d: [No label]|4", "f: \\\\server\\share|3"})
    SendDlgItemMessage(dlg, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
}

std::string ListText(HWND dlg, int index) {
  char text[256];
  LRESULT n = SendDlgItemMessage(dlg, kList, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return n < 0 ? "" : std::string(text, static_cast<size_t>(n));
}

TEST_F(ListsTest, ListSortsWithoutRegardToCaseAndDrawsOnlyVisibleItemsWhenRedrawIsBack) {
  Open();
  DrawLog().clear();
  FillList(dlg);
  EXPECT_TRUE(DrawsFor(kList).empty());  // nothing drawn while redraw is off
  Pump();
  ASSERT_EQ(Send(kList, LB_GETCOUNT), 14);
  const std::vector<std::string> expected{"000c:\\|7", "001WINDOWS|7", "002SYSTEM|8", "999apps|6", "999Bin|6",
                                          "999Color|6", "999fonts|6", "999Help|6", "999inf|6", "999MEDIA|6",
                                          "999spool|6", "999Temp|6", "999viewers|6", "999zeta|6"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ListText(dlg, i), expected[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(Send(kList, LB_GETTEXTLEN, 1), 12);
  // The owner was not asked for a height: items are as tall as the system font.
  int height = static_cast<int>(Send(kList, LB_GETITEMHEIGHT));
  EXPECT_EQ(height, 16);
  RECT client;
  GetClientRect(GetDlgItem(dlg, kList), &client);
  EXPECT_EQ(client.bottom % height, 0);  // made as tall as whole items
  int visible = client.bottom / height;
  std::vector<DRAWITEMSTRUCT> draws = DrawsFor(kList);
  ASSERT_EQ(static_cast<int>(draws.size()), visible);
  int scroll_bar = GetSystemMetrics(SM_CXVSCROLL);
  for (int i = 0; i < visible; ++i) {
    const DRAWITEMSTRUCT& d = draws[static_cast<size_t>(i)];
    EXPECT_EQ(d.CtlType, ODT_LISTBOX);
    EXPECT_EQ(d.itemID, static_cast<UINT>(i));
    EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(d.itemState, 0u);
    EXPECT_EQ(d.hwndItem, GetDlgItem(dlg, kList));
    EXPECT_EQ(d.rcItem.top, i * height);
    EXPECT_EQ(d.rcItem.bottom, (i + 1) * height);
    // The scroll bar takes the rest; its right outline lies on the list's border.
    EXPECT_EQ(d.rcItem.right, client.right - (scroll_bar - 1));
  }
}

TEST_F(ListsTest, ClicksKeysAndDoubleClicksSelectDrawAndNotify) {
  Open();
  FillList(dlg);
  Pump();
  DrawLog().clear();
  TakeCommands();
  int h = static_cast<int>(Send(kList, LB_GETITEMHEIGHT));
  ClickAt(At(kList, 20, 2 * h + 3));
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 2);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kList));
  EXPECT_EQ(TakeCommands(), (Steps{{kCombo, CBN_KILLFOCUS}, {kList, LBN_SETFOCUS}, {kList, LBN_SELCHANGE}}));
  // Focus onto the list (on item 0), then the selection onto item 2.
  DrawLog().clear();
  ClickAt(At(kList, 20, 4 * h + 3));
  std::vector<DRAWITEMSTRUCT> draws = DrawsFor(kList);
  ASSERT_EQ(draws.size(), 4u);
  struct Expect {
    UINT item, action, state;
  } order[] = {{2, ODA_FOCUS, ODS_SELECTED}, {2, ODA_SELECT, 0}, {4, ODA_SELECT, ODS_SELECTED},
               {4, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(draws[i].itemID, order[i].item) << i;
    EXPECT_EQ(draws[i].itemAction, order[i].action) << i;
    EXPECT_EQ(draws[i].itemState, order[i].state) << i;
    EXPECT_EQ(draws[i].rcItem.top, static_cast<int>(order[i].item) * h) << i;
  }
  TakeCommands();
  display->AdvanceClock(1000);
  DoubleClickAt(At(kList, 20, 3 * h + 3));
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 3);
  EXPECT_EQ(TakeCommands(), (Steps{{kList, LBN_SELCHANGE}, {kList, LBN_DBLCLK}}));
  Type(VK_DOWN);
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 4);
  EXPECT_EQ(TakeCommands(), (Steps{{kList, LBN_SELCHANGE}}));
  Type(VK_END);
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 13);
  int visible = static_cast<int>(Send(kList, LB_GETTOPINDEX));
  EXPECT_EQ(visible, 14 - 10);  // scrolled so that the last item shows at the bottom
  Screenshot("scrolled_list");
  Type(VK_HOME);
  EXPECT_EQ(Send(kList, LB_GETTOPINDEX), 0);
  Type(VK_NEXT);
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 9);
  // LB_SETCURSEL brings the item into view without a notification.
  CommandLog().clear();
  Send(kList, LB_SETCURSEL, 12);
  EXPECT_LE(Send(kList, LB_GETTOPINDEX), 12);
  EXPECT_GT(Send(kList, LB_GETTOPINDEX) + 10, 12);
  EXPECT_TRUE(CommandsFrom(kList).empty());
}

TEST_F(ListsTest, ScrollBarArrowsPagesAndThumbMoveTheList) {
  Open();
  FillList(dlg);
  Pump();
  HWND list = GetDlgItem(dlg, kList);
  RECT client;
  GetClientRect(list, &client);
  int bar_x = client.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
  ClickAt(At(kList, bar_x, client.bottom - 4));  // down arrow
  EXPECT_EQ(Send(kList, LB_GETTOPINDEX), 1);
  ClickAt(At(kList, bar_x, 4));  // up arrow
  EXPECT_EQ(Send(kList, LB_GETTOPINDEX), 0);
  ClickAt(At(kList, bar_x, client.bottom - 30));  // below the thumb: a page down, up to the end
  EXPECT_EQ(Send(kList, LB_GETTOPINDEX), 4);
  // Drag the thumb from the bottom to the top.
  display->PressMouse(At(kList, bar_x, client.bottom - 25));
  display->MoveMouse(At(kList, bar_x, 0));
  display->ReleaseMouse(At(kList, bar_x, 0));
  Pump();
  EXPECT_EQ(Send(kList, LB_GETTOPINDEX), 0);
  EXPECT_EQ(Send(kList, LB_GETCURSEL), -1);  // scrolling selects nothing
}

// As in Windows 3.1, the dropped list takes the height the template gives the
// combo box, in whole items, however many items there are.
TEST_F(ListsTest, TheDroppedListFillsTheTemplateHeightInWholeItems) {
  Open();
  HWND combo = GetDlgItem(dlg, kCombo);
  RECT field, template_height{0, 0, 0, 67};  // the sample's combo box is 67 units high
  GetWindowRect(combo, &field);
  MapDialogRect(dlg, &template_height);
  int h = static_cast<int>(Send(kCombo, CB_GETITEMHEIGHT));
  int height_seen = -1;
  for (int count : {1, 4, 12}) {
    SCOPED_TRACE(count);
    Send(kCombo, CB_RESETCONTENT);
    for (int i = 0; i < count; ++i) Send(kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x:|2"));
    Type(VK_F4);
    ASSERT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 1);
    RECT list;
    Send(kCombo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
    Type(VK_ESCAPE);
    EXPECT_EQ(list.top, field.bottom);
    EXPECT_EQ((list.bottom - list.top - 2) % h, 0) << "whole items within a one-pixel border";
    EXPECT_LE(list.bottom - field.top, template_height.bottom);
    EXPECT_GT(list.bottom + h - field.top, template_height.bottom) << "room for one more item";
    if (height_seen < 0) height_seen = list.bottom - list.top;
    EXPECT_EQ(list.bottom - list.top, height_seen);
  }
}

TEST_F(ListsTest, ComboOpensWithMouseAndKeysAndReportsSelections) {
  Open();
  DrawLog().clear();
  InvalidateRect(GetDlgItem(dlg, kCombo), nullptr, FALSE);
  Pump();
  // An empty field is drawn for item -1 taken as unsigned.
  ASSERT_FALSE(DrawsFor(kCombo).empty());
  EXPECT_EQ(DrawsFor(kCombo)[0].itemID, 0xFFFFu);
  EXPECT_EQ(DrawsFor(kCombo)[0].CtlType, ODT_COMBOBOX);
  FillCombo(dlg);
  HWND combo = GetDlgItem(dlg, kCombo);
  RECT field;
  GetClientRect(combo, &field);
  ClickAt(At(kCombo, 20, field.bottom / 2));
  ASSERT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 1);
  Screenshot("dropped_combo");
  // The dropped list lies below the field; its items are drawn for the combo box.
  int h = static_cast<int>(Send(kCombo, CB_GETITEMHEIGHT));
  DrawLog().clear();
  TakeCommands();
  ClickAt(At(kCombo, 20, field.bottom + 2 * h + 4));
  EXPECT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), 2);
  EXPECT_EQ(TakeCommands(), (Steps{{kCombo, CBN_CLOSEUP}, {kCombo, CBN_SELCHANGE}}));
  bool field_drawn = false;
  for (const DRAWITEMSTRUCT& d : DrawsFor(kCombo)) {
    EXPECT_EQ(d.CtlType, ODT_COMBOBOX);
    EXPECT_EQ(d.hwndItem, combo);
    if (d.itemID == 2 && d.itemState == (ODS_SELECTED | ODS_FOCUS)) field_drawn = true;
  }
  EXPECT_TRUE(field_drawn);
  char text[64];
  EXPECT_EQ(Send(kCombo, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)), 15);
  EXPECT_STREQ(text, "d: [No label]|4");
  // Down while closed moves the selection and reports it.
  TakeCommands();
  Type(VK_DOWN);
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), 3);
  EXPECT_EQ(TakeCommands(), (Steps{{kCombo, CBN_SELCHANGE}}));
  // F4 opens; Escape closes the list and is not the dialog's Cancel.
  Type(VK_F4);
  EXPECT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 1);
  Type(VK_ESCAPE);
  EXPECT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 0);
  EXPECT_TRUE(CommandsFrom(kCancel).empty());
  // Alt+Down opens; Up moves within the list; Enter closes it without the default button.
  TypeWith(VK_MENU, VK_DOWN);
  EXPECT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 1);
  Type(VK_UP);
  Type(VK_RETURN);
  EXPECT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), 2);
  EXPECT_TRUE(CommandsFrom(kExtract).empty());
  // A press outside the dropped list closes it and changes nothing.
  ClickAt(At(kCombo, 20, field.bottom / 2));
  ASSERT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 1);
  CommandLog().clear();
  ClickAt(At(kExtract, -200, -40));
  EXPECT_EQ(Send(kCombo, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), 2);
  for (const Command& c : CommandsFrom(kCombo)) EXPECT_NE(c.code, CBN_SELCHANGE);
}

}  // namespace
