// Creating, destroying, the data words of windows and classes, subclassing.
#include <cstring>

#include "tests/win16/user/user_fixture.h"

namespace {
class WindowTest : public UserTest {};

TEST_F(WindowTest, CreationSendsNcCreateThenCreateWithTheParameter) {
  int param = 42;
  void* seen_nc = nullptr;
  void* seen_create = nullptr;
  // Captureless lambdas are needed to convert to a WNDPROC, so the procedure reaches this test's
  // locals through static pointers.
  static void** nc_slot;
  static void** create_slot;
  nc_slot = &seen_nc;
  create_slot = &seen_create;
  WNDCLASS wc;
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_NCCREATE) *nc_slot = reinterpret_cast<CREATESTRUCT*>(lp)->lpCreateParams;
    if (m == WM_CREATE) *create_slot = reinterpret_cast<CREATESTRUCT*>(lp)->lpCreateParams;
    return LoggingProc(h, m, wp, lp);
  };
  wc.lpszClassName = "WithParam";
  ASSERT_TRUE(RegisterClass(&wc));
  EXPECT_FALSE(RegisterClass(&wc));  // names are unique, case-insensitively too
  wc.lpszClassName = "withparam";
  EXPECT_FALSE(RegisterClass(&wc));
  HWND hwnd = CreateWindow("WithParam", "T", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, &param);
  ASSERT_TRUE(hwnd);
  EXPECT_EQ(seen_nc, &param);
  EXPECT_EQ(seen_create, &param);
  EXPECT_EQ(SequenceOf({WM_NCCREATE, WM_CREATE}), (Steps{{hwnd, WM_NCCREATE}, {hwnd, WM_CREATE}}));
  EXPECT_FALSE(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr));
  EXPECT_FALSE(UnregisterClass("WithParam", 0));  // a window still uses it
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClass("WithParam", 0));
}

TEST_F(WindowTest, CreateFailsWhenTheProcedureRefuses) {
  WNDCLASS wc;
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // Returning -1 from WM_CREATE makes CreateWindow fail with 0, and the failed child must not
    // remain in the parent's child list.
    return m == WM_CREATE ? -1 : LoggingProc(h, m, wp, lp);
  };
  wc.lpszClassName = "Refuses";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND parent = CreateFramedWindow("P", {0, 0, 100, 100});
  EXPECT_EQ(CreateWindow("Refuses", "", WS_CHILD, 0, 0, 5, 5, parent, 0, 0, nullptr), 0);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), 0);
}

TEST_F(WindowTest, DestroyReachesChildrenAndOwnedPopupsAndInvalidatesHandles) {
  HWND top = CreateFramedWindow("Top", {0, 0, 300, 200});
  HWND child = CreateChild(top, 1, {0, 0, 50, 50});
  HWND grandchild = CreateChild(child, 2, {0, 0, 10, 10});
  // With WS_POPUP, the top argument makes top the owner rather than the parent.
  HWND owned = CreateWindow(kLoggingClass, "Owned", WS_POPUP, 0, 0, 30, 30, top, 0, 0, nullptr);
  MessageLog().clear();
  ASSERT_TRUE(DestroyWindow(top));
  for (HWND h : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h)) << h;
  // The parent hears WM_DESTROY while its children still exist, and is freed last.
  EXPECT_EQ(SequenceOf({WM_DESTROY, WM_NCDESTROY}),
            (Steps{{owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {top, WM_DESTROY}, {child, WM_DESTROY},
                        {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY},
                        {top, WM_NCDESTROY}}));
  // The handle is already invalid, so a second destroy fails.
  EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(WindowTest, ExtraBytesAndIdsAndClassWords) {
  WNDCLASS wc;
  wc.lpfnWndProc = LoggingProc;
  // Six extra bytes allow words at offsets 0, 2 and 4, and longs at 0 and 2.
  wc.cbWndExtra = 6;
  wc.lpszClassName = "Extra";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND parent = CreateFramedWindow("P", {0, 0, 100, 100});
  HWND hwnd = CreateWindow("Extra", "", WS_CHILD, 0, 0, 5, 5, parent, static_cast<HMENU>(77), 0, nullptr);
  EXPECT_EQ(GetDlgCtrlID(hwnd), 77);
  EXPECT_EQ(GetParent(hwnd), parent);
  EXPECT_EQ(GetWindowWord(hwnd, 0), 0);  // zeroed at creation
  // SetWindowWord returns the previous word, here the zero from creation.
  EXPECT_EQ(SetWindowWord(hwnd, 4, 0xBEEF), 0);
  EXPECT_EQ(GetWindowWord(hwnd, 4), 0xBEEF);
  SetWindowLong(hwnd, 0, 0x12345678);
  EXPECT_EQ(GetWindowLong(hwnd, 0), 0x12345678);
  EXPECT_EQ(GetWindowWord(hwnd, 0), 0x5678);  // little-endian words
  EXPECT_EQ(GetWindowWord(hwnd, 2), 0x1234);
  // Offset 4 plus 4 bytes would end at 8, past 6, so the read returns 0.
  EXPECT_EQ(GetWindowLong(hwnd, 4), 0);       // would run past the 6 bytes
  // Offset 6 plus 2 bytes ends at 8, so the write is refused and the word at 4 stays 0xBEEF.
  EXPECT_EQ(SetWindowWord(hwnd, 6, 1), 0);    // outside: no effect
  EXPECT_EQ(GetWindowWord(hwnd, 4), 0xBEEF);
  HBRUSH grey = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  EXPECT_EQ(SetClassWord(hwnd, GCW_HBRBACKGROUND, grey), 0);
  EXPECT_EQ(GetClassWord(hwnd, GCW_HBRBACKGROUND), grey);
  EXPECT_EQ(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD, static_cast<LONG_PTR>(WS_CHILD));
}

// The subclassing idiom: a new procedure that handles one message and hands
// the rest to the old one.
WNDPROC g_old_proc = nullptr;
LRESULT SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // 1000 is added to the old procedure's result, so a return of 1000 shows both procedures ran.
  if (msg == WM_USER + 1) return 1000 + CallWindowProc(g_old_proc, hwnd, msg, wp, lp);
  return CallWindowProc(g_old_proc, hwnd, msg, wp, lp);
}

TEST_F(WindowTest, SubclassingThroughTheWindowProcedureSlot) {
  HWND hwnd = CreateFramedWindow("Sub", {0, 0, 100, 100});
  // SetWindowLong returns the procedure it replaced, which is kept so SubclassProc can forward to
  // it.
  g_old_proc = reinterpret_cast<WNDPROC>(
      SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  EXPECT_EQ(g_old_proc, LoggingProc);
  EXPECT_EQ(GetWindowLong(hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(SubclassProc));
  MessageLog().clear();
  EXPECT_EQ(SendMessage(hwnd, WM_USER + 1, 5, 0), 1000);  // old proc's DefWindowProc gave 0
  PostMessage(hwnd, WM_USER + 2, 0, 0);
  RunMessagesUntilIdle();
  EXPECT_EQ(Count(hwnd, WM_USER + 1), 1);  // the old procedure still saw both
  EXPECT_EQ(Count(hwnd, WM_USER + 2), 1);
}

TEST_F(WindowTest, ChildrenKeepCreationOrderAndGeometryFollowsTheFrame) {
  // A 200 by 200 window.
  HWND top = CreateFramedWindow("Geo", {100, 50, 300, 250});
  HWND a = CreateChild(top, 1, {10, 10, 50, 30});
  HWND b = CreateChild(top, 2, {10, 40, 50, 60}, WS_BORDER);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), 0);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_TRUE(IsChild(top, a));
  EXPECT_FALSE(IsChild(a, top));
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.bottom, 250);
  RECT client;
  GetClientRect(top, &client);
  // Modal frame: 6 pixels each side, and the 19-pixel caption at the top.
  EXPECT_EQ(client.right, 200 - 12);
  // The client height is 200 minus 6 for the bottom frame and 25 for frame plus caption at the
  // top, giving 169.
  EXPECT_EQ(client.bottom, 200 - 6 - 25);
  GetWindowRect(a, &r);
  EXPECT_EQ(r.left, 100 + 6 + 10);
  // Child coordinates are relative to the parent's client area: 50 + 25 + 10 = 85.
  EXPECT_EQ(r.top, 50 + 25 + 10);
  GetClientRect(b, &client);
  // A child 40 wide loses one pixel of border on each side, giving 38.
  EXPECT_EQ(client.right, 40 - 2);  // a one-pixel border
  MoveWindow(top, 0, 0, 200, 200, TRUE);
  GetWindowRect(a, &r);
  EXPECT_EQ(r.left, 6 + 10);  // children move with their parent
  // The log was not cleared, so the count includes the WM_MOVE from creation as well as the one
  // from MoveWindow.
  EXPECT_EQ(Count(top, WM_MOVE), 2);
}
}  // namespace
