// The queue through its public calls: order, WM_QUIT, sending, peeking, and
// what a message loop does when the headless display has no input left.
#include "platform/win16/display/headless_display.h"
#include "tests/win16/user/user_fixture.h"

namespace {
constexpr UINT kFirst = WM_USER + 100;

class MessageQueueTest : public UserTest {};

TEST_F(MessageQueueTest, PostedMessagesArriveInOrderAndQuitEndsTheLoop) {
  HWND hwnd = CreateFramedWindow("Queue", {10, 10, 200, 100});
  // Creation leaves its own messages queued, so the queue is drained and the log cleared first;
  // otherwise seen and the count at the end would include them.
  RunMessagesUntilIdle();
  MessageLog().clear();
  for (WPARAM i = 0; i < 5; ++i) ASSERT_TRUE(PostMessage(hwnd, kFirst + i, i, 0));
  PostQuitMessage(3);
  // A message posted after the quit request still comes before WM_QUIT.
  PostMessage(hwnd, kFirst + 5, 5, 0);
  MSG msg;
  std::vector<UINT> seen;
  // GetMessage returns zero for WM_QUIT, so the loop ends with WM_QUIT still in msg; its wParam
  // carries the 3 given to PostQuitMessage.
  while (GetMessage(&msg, 0, 0, 0)) {
    seen.push_back(msg.message);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3);
  EXPECT_EQ(seen, (std::vector<UINT>{kFirst, kFirst + 1, kFirst + 2, kFirst + 3, kFirst + 4, kFirst + 5}));
  // One logged kFirst + 4 shows each DispatchMessage reached LoggingProc exactly once.
  EXPECT_EQ(Count(hwnd, kFirst + 4), 1);
}

TEST_F(MessageQueueTest, SendMessageCallsTheProcedureAtOnceAndPostingToADeadWindowFails) {
  HWND hwnd = CreateFramedWindow("Send", {10, 10, 200, 100});
  MessageLog().clear();
  SetWindowText(hwnd, "Renamed");
  // SetWindowText reaches the procedure through WM_SETTEXT synchronously, so the count is 1 before
  // any GetMessage runs.
  ASSERT_EQ(Count(hwnd, WM_SETTEXT), 1);  // without any message loop
  char text[32];
  EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 7);
  EXPECT_STREQ(text, "Renamed");
  // A 4-character buffer holds 3 characters plus the terminator, and the return value counts only
  // the characters copied.
  EXPECT_EQ(GetWindowText(hwnd, text, 4), 3);  // cut to the buffer, terminated
  EXPECT_STREQ(text, "Ren");
  DestroyWindow(hwnd);
  // Once destroyed, the handle is invalid: posting to it fails, and sending to it returns 0.
  EXPECT_FALSE(PostMessage(hwnd, kFirst, 0, 0));
  EXPECT_EQ(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST_F(MessageQueueTest, PeekWithoutRemoveLeavesTheMessageAndFiltersSelect) {
  HWND a = CreateFramedWindow("A", {10, 10, 200, 100});
  HWND b = CreateFramedWindow("B", {210, 10, 400, 100});
  RunMessagesUntilIdle();
  PostMessage(a, kFirst, 1, 0);
  PostMessage(b, kFirst + 1, 2, 0);
  MSG msg;
  // With no filter, the oldest message (kFirst, to a) is returned, and PM_NOREMOVE leaves it
  // queued for the next call.
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, kFirst);
  // Filtering by b skips a's older message, so kFirst + 1 is taken out from behind it.
  ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, kFirst + 1);
  // A range of kFirst..kFirst selects a's message by number alone, which empties the queue for the
  // last check.
  ASSERT_TRUE(PeekMessage(&msg, 0, kFirst, kFirst, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, HeadlessLoopAsksTheIdleHookAndFailsInsteadOfHanging) {
  HWND hwnd = CreateFramedWindow("Idle", {10, 10, 200, 100});
  int idle_calls = 0;
  // The hook runs each time GetMessage finds no input. The first call closes the window, and later
  // calls add nothing, so the display has no input left.
  display->SetIdleHook([&](HeadlessDisplay& d) {
    if (++idle_calls == 1) d.RequestClose();  // closes the active window
  });
  MSG msg;
  while (IsWindow(hwnd) && GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(idle_calls, 1);
  // The second wait finds nothing to deliver and throws HeadlessInputExhausted instead of blocking
  // forever.
  EXPECT_THROW(GetMessage(&msg, 0, 0, 0), HeadlessInputExhausted);
  EXPECT_EQ(idle_calls, 2);
}

// Windows paint only when nothing else is queued.
TEST_F(MessageQueueTest, PaintComesAfterPostedMessages) {
  HWND hwnd = CreateFramedWindow("Paint", {10, 10, 200, 100});
  PostMessage(hwnd, kFirst, 0, 0);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, kFirst);
  // WM_PAINT is produced only once the posted message has been taken, so it comes second.
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_PAINT);
  EXPECT_EQ(msg.hwnd, hwnd);
  DispatchMessage(&msg);  // DefWindowProc validates
  // After validation, no further WM_PAINT is generated and the queue is empty.
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}
}  // namespace
