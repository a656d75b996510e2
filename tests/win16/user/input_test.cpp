// Mouse and keyboard through the real path: injected input, the queue,
// hit testing, activation, focus and translation.
#include <functional>

#include "tests/win16/user/user_fixture.h"

namespace {
// A framed top-level window at (100, 100) holds two children side by side, left with ID 1 and
// right with ID 2. The log is cleared after setup, so each test sees only its own messages.
class InputTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    top = CreateFramedWindow("Input", {100, 100, 400, 300});
    left = CreateChild(top, 1, {10, 10, 110, 60});
    right = CreateChild(top, 2, {120, 10, 220, 60});
    RunMessagesUntilIdle();
    MessageLog().clear();
  }
  // Injects a click at a screen point and runs the queue until idle, so every resulting message
  // has been delivered before the test reads the log.
  void Click(POINT pt) {
    display->Click(pt);
    RunMessagesUntilIdle();
  }
  HWND top = 0, left = 0, right = 0;
};

// right is 100 by 50, so (99, 49) is its last pixel and (0, 0) its first. (250, 100) lies in top's
// client area, right of both children.
TEST_F(InputTest, ClickReachesTheWindowUnderThePointInClientCoordinates) {
  struct Case {
    HWND* window;
    int x, y;  // in that window's client area
  } cases[] = {{&left, 5, 5}, {&right, 99, 49}, {&top, 250, 100}, {&left, 0, 0}};
  for (const Case& c : cases) {
    MessageLog().clear();
    Click(ClientPointOnScreen(*c.window, c.x, c.y));
    EXPECT_EQ(SequenceOf({WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (Steps{{*c.window, WM_LBUTTONDOWN}, {*c.window, WM_LBUTTONUP}}));
    auto downs = Received(*c.window, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u) << *c.window;
    // lp carries the client point, x in the low word and y in the high one, while wp holds the
    // button state.
    EXPECT_EQ(LOWORD(downs[0].lp), c.x);
    EXPECT_EQ(HIWORD(downs[0].lp), c.y);
    EXPECT_EQ(downs[0].wp & MK_LBUTTON, MK_LBUTTON);
  }
}

TEST_F(InputTest, DisabledChildGetsNoClickItsParentDoes) {
  EnableWindow(left, FALSE);
  Click(ClientPointOnScreen(left, 5, 5));
  // A disabled child does not take the click, which falls through to its parent.
  EXPECT_EQ(Count(left, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(Count(top, WM_LBUTTONDOWN), 1);
}

TEST_F(InputTest, DisabledTopLevelWindowIgnoresClicksAndBeeps) {
  HWND other = CreateFramedWindow("Other", {450, 100, 600, 200});
  RunMessagesUntilIdle();
  ASSERT_EQ(GetActiveWindow(), other);
  EnableWindow(top, FALSE);
  MessageLog().clear();
  // Counted before the click, so the check below sees exactly one new beep.
  int beeps = MessageBeepCount();
  Click(ClientPointOnScreen(left, 5, 5));
  EXPECT_EQ(MessageBeepCount(), beeps + 1);
  EXPECT_EQ(Count(top, WM_ACTIVATE) + Count(top, WM_LBUTTONDOWN) + Count(left, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(InputTest, ClickActivatesAndRaisesAWindow) {
  HWND other = CreateFramedWindow("Other", {150, 150, 450, 350});  // overlaps `top`, above it
  RunMessagesUntilIdle();
  ASSERT_EQ(GetActiveWindow(), other);
  MessageLog().clear();
  Click({150, 110});  // a part of `top`'s caption that `other` does not cover
  EXPECT_EQ(GetActiveWindow(), top);
  // The old window is deactivated, frame notification first and then WM_ACTIVATE, before the new
  // one is activated.
  EXPECT_EQ(SequenceOf({WM_NCACTIVATE, WM_ACTIVATE}),
            (Steps{{other, WM_NCACTIVATE}, {other, WM_ACTIVATE}, {top, WM_NCACTIVATE}, {top, WM_ACTIVATE}}));
  auto activations = Received(top, WM_ACTIVATE);
  ASSERT_EQ(activations.size(), 1u);
  EXPECT_EQ(activations[0].wp, WA_CLICKACTIVE);
  // The low word of lp names the window that was active before.
  EXPECT_EQ(LOWORD(activations[0].lp), other);
  auto deactivations = Received(other, WM_ACTIVATE);
  ASSERT_EQ(deactivations.size(), 1u);
  EXPECT_EQ(deactivations[0].wp, WA_INACTIVE);
  EXPECT_EQ(Received(other, WM_NCACTIVATE).at(0).wp, FALSE);
  EXPECT_EQ(WindowFromPoint({200, 200}), top);  // now on top where they overlap
  // The frames show it: active caption blue, inactive white.
  EXPECT_EQ(ScreenPixel(250, 110), GetSysColor(COLOR_ACTIVECAPTION));
  // (440, 160) lies in other's caption, right of top's frame, which ends at x 400.
  EXPECT_EQ(ScreenPixel(440, 160), GetSysColor(COLOR_INACTIVECAPTION));
}

TEST_F(InputTest, FocusMovesWithSetFocusAndKeysFollowIt) {
  SetFocus(left);
  MessageLog().clear();
  // SetFocus returns the window that had the focus. The kill notification comes before the set
  // one, and each names the other window in wp.
  EXPECT_EQ(SetFocus(right), left);
  EXPECT_EQ(GetFocus(), right);
  ASSERT_EQ(SequenceOf({WM_KILLFOCUS, WM_SETFOCUS}), (Steps{{left, WM_KILLFOCUS}, {right, WM_SETFOCUS}}));
  EXPECT_EQ(Received(left, WM_KILLFOCUS)[0].wp, right);
  EXPECT_EQ(Received(right, WM_SETFOCUS)[0].wp, left);
  // Shift+A gives 'A', B alone gives 'b', 1 alone gives '1' and Shift+1 gives '!', as the US
  // layout maps them.
  display->TypeKeyWith(VK_SHIFT, 'A');
  display->TypeKey('B');
  display->TypeKey('1');
  display->TypeKeyWith(VK_SHIFT, '1');
  RunMessagesUntilIdle();
  std::string chars;
  for (auto& m : Received(right, WM_CHAR)) chars += static_cast<char>(m.wp);
  EXPECT_EQ(chars, "Ab1!");
  EXPECT_EQ(Count(right, WM_KEYDOWN), 6);  // Shift twice, A, B, 1, 1
  EXPECT_EQ(Count(left, WM_KEYDOWN), 0);
  // A disabled window loses the focus.
  EnableWindow(right, FALSE);
  EXPECT_EQ(GetFocus(), 0);
}

// A back end that knows the host's layout hands each key's character along:
// letters the US layout lacks, and keys whose character differs from it.
TEST_F(InputTest, CharactersComeFromTheHostLayoutWhereTheKeyBringsOne) {
  SetFocus(right);
  MessageLog().clear();
  // The second argument is the character the host layout gives the key. It overrides the US
  // mapping, so one key code can bring different letters.
  display->TypeKey(VK_OEM_8, 0xE9);      // é on a French keyboard
  display->TypeKey(VK_OEM_8, 0xFC);      // ü on a German one, the same key code
  display->TypeKey(VK_OEM_PLUS, '+');    // German '+' where the US key has '='
  display->TypeKey('Z', 'y');            // the key the German layout calls Z
  display->TypeKey('Q');                 // no character given: the US layout
  display->PressKey(VK_CONTROL);
  // With Ctrl held, A still yields 0x01 even though 'a' is passed along.
  display->TypeKey('A', 'a');            // Ctrl+A stays a control character
  display->ReleaseKey(VK_CONTROL);
  RunMessagesUntilIdle();
  std::string chars;
  for (auto& m : Received(right, WM_CHAR)) chars += static_cast<char>(m.wp);
  EXPECT_EQ(chars, "\xE9\xFC+yq\x01");
}

TEST_F(InputTest, AWindowActiveAgainGetsBackTheChildThatHadTheFocus) {
  // Three ways the window loses activation. After each one, top must be active again with the
  // focus back on right.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"another window clicked, then this one's caption",
       [&] {
         HWND other = CreateFramedWindow("Other", {450, 50, 600, 150});
         RunMessagesUntilIdle();
         Click({500, 100});
         EXPECT_EQ(GetActiveWindow(), other);
         // Back on top's caption, above its children.
         Click({250, 110});
         DestroyWindow(other);
       }},
      {"a modal box over it, which disables it while shown",
       [&] {
         // Disables the owner as a modal box would, and enables it again before the box goes away,
         // so top can take the activation back.
         EnableWindow(top, FALSE);
         HWND box = CreateFramedWindow("Box", {150, 150, 350, 250});
         RunMessagesUntilIdle();
         EXPECT_EQ(GetActiveWindow(), box);
         EnableWindow(top, TRUE);
         DestroyWindow(box);
       }},
      {"an owned popup shown and hidden",
       [&] {
         // A popup owned by top and visible on creation, so it becomes the active window.
         HWND popup = CreateWindow(kLoggingClass, "Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 150, 150, 100, 60,
                                   top, 0, 0, nullptr);
         RunMessagesUntilIdle();
         EXPECT_EQ(GetActiveWindow(), popup);
         ShowWindow(popup, SW_HIDE);
         DestroyWindow(popup);
       }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    // The focus is set again on each pass, so every interruption starts from the same state.
    SetFocus(right);
    interrupt();
    RunMessagesUntilIdle();
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), right);
  }
}

TEST_F(InputTest, AltMakesSystemKeysAndAltF4Closes) {
  SetFocus(left);
  MessageLog().clear();
  // Keys typed while Alt is held arrive as system keys: WM_SYSKEYDOWN for both Alt and X, and a
  // lower-case WM_SYSCHAR.
  display->PressKey(VK_MENU);
  display->TypeKey('X');
  display->ReleaseKey(VK_MENU);
  RunMessagesUntilIdle();
  EXPECT_EQ(Count(left, WM_KEYDOWN), 0);
  EXPECT_EQ(Count(left, WM_SYSKEYDOWN), 2);  // Alt and X
  ASSERT_EQ(Count(left, WM_SYSCHAR), 1);
  EXPECT_EQ(Received(left, WM_SYSCHAR)[0].wp, 'x');
  // Bit 29 of lp is the context flag, which is set while Alt is down.
  EXPECT_NE(Received(left, WM_SYSKEYDOWN)[1].lp & (1 << 29), 0);
  // Alt+F4 delivers WM_CLOSE to top, after which the window no longer exists.
  display->TypeKeyWith(VK_MENU, VK_F4);
  RunMessagesUntilIdle();
  EXPECT_EQ(Count(top, WM_CLOSE), 1);
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskAndOnlyWhenQuick) {
  HWND dbl = CreateChild(top, 3, {10, 80, 110, 120}, 0, kDoubleClickClass);
  RunMessagesUntilIdle();
  MessageLog().clear();
  POINT on_plain = ClientPointOnScreen(left, 5, 5), on_dbl = ClientPointOnScreen(dbl, 5, 5);
  Click(on_plain);
  Click(on_plain);
  // The plain class never gets WM_LBUTTONDBLCLK, and both clicks arrive as ordinary presses.
  EXPECT_EQ(Count(left, WM_LBUTTONDOWN), 2);
  EXPECT_EQ(Count(left, WM_LBUTTONDBLCLK), 0);
  Click(on_dbl);
  Click(on_dbl);
  // For the double-click class, the second quick press arrives as WM_LBUTTONDBLCLK in place of
  // WM_LBUTTONDOWN.
  EXPECT_EQ(Count(dbl, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(Count(dbl, WM_LBUTTONDBLCLK), 1);
  Click(on_dbl);
  display->AdvanceClock(600);  // slower than the double-click time
  Click(on_dbl);
  EXPECT_EQ(Count(dbl, WM_LBUTTONDBLCLK), 1);
  Click({on_dbl.x + 10, on_dbl.y});  // too far from the previous press
  EXPECT_EQ(Count(dbl, WM_LBUTTONDBLCLK), 1);
  // One press before the double click plus three after it (the next click, the slow one and the
  // distant one) make four.
  EXPECT_EQ(Count(dbl, WM_LBUTTONDOWN), 4);
}

TEST_F(InputTest, CaptureTakesTheMouseOutsideTheWindow) {
  SetCapture(left);
  Click(ClientPointOnScreen(right, 5, 5));
  auto downs = Received(left, WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  // Cast to int16_t because a captured point can lie outside the window and be negative.
  EXPECT_EQ(static_cast<int16_t>(LOWORD(downs[0].lp)), 115);  // right's origin is 110 px further
  EXPECT_EQ(Count(right, WM_LBUTTONDOWN), 0);
  ReleaseCapture();
  Click(ClientPointOnScreen(right, 5, 5));
  EXPECT_EQ(Count(right, WM_LBUTTONDOWN), 1);
}

// A group box lets clicks through to the controls it surrounds.
LRESULT TransparentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // HTTRANSPARENT makes hit testing skip this window and look at the windows beneath it. Every
  // other message still goes to LoggingProc and is logged.
  if (msg == WM_NCHITTEST) return HTTRANSPARENT;
  return LoggingProc(hwnd, msg, wp, lp);
}

TEST_F(InputTest, TransparentWindowsLetTheClickThrough) {
  WNDCLASS wc;
  wc.lpfnWndProc = TransparentProc;
  wc.lpszClassName = "Transparent";
  ASSERT_TRUE(RegisterClass(&wc));
  // Covers x 0 to 280 and y 70 to 170 of top's client area, which includes all of inside.
  HWND group = CreateWindow("Transparent", "", WS_CHILD | WS_VISIBLE, 0, 70, 280, 100, top, 0, 0, nullptr);
  HWND inside = CreateChild(top, 4, {20, 90, 100, 120});  // below the group in z-order
  RunMessagesUntilIdle();
  Click(ClientPointOnScreen(inside, 3, 3));
  EXPECT_EQ(Count(inside, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(Count(group, WM_LBUTTONDOWN), 0);
}

TEST_F(InputTest, CaptionDragMovesAndSystemMenuDoubleClickCloses) {
  display->MoveMouse({200, 110});
  display->PressMouse({200, 110});
  display->MoveMouse({230, 140});
  display->ReleaseMouse({230, 140});
  RunMessagesUntilIdle();
  RECT r;
  GetWindowRect(top, &r);
  // The drag moved the pointer by (30, 30), so the window goes from (100, 100) to (130, 130).
  EXPECT_EQ(r.left, 130);
  EXPECT_EQ(r.top, 130);
  EXPECT_EQ(Received(top, WM_NCLBUTTONDOWN).at(0).wp, HTCAPTION);
  // The first click opens the system menu, which takes the second.
  display->Click({r.left + 12, r.top + 12});  // the system-menu box
  display->Click({r.left + 12, r.top + 12});
  RunMessagesUntilIdle();
  EXPECT_EQ(Count(top, WM_CLOSE), 1);
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(InputTest, ClosingTheDisplayWindowClosesTheActiveWindow) {
  // A close request from the host display reaches the active window as WM_CLOSE.
  display->RequestClose();
  RunMessagesUntilIdle();
  EXPECT_EQ(Count(top, WM_CLOSE), 1);
  EXPECT_FALSE(IsWindow(top));
}
}  // namespace
