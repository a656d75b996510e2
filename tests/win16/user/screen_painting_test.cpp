// What the screen shows as windows come, go, move and paint: the desktop under
// everything, and nothing left over from a window or a parent's background.
#include <functional>

#include "platform/win16/gdi/device.h"
#include "tests/support/screen_repaint.h"
#include "tests/win16/user/user_fixture.h"

namespace {
// Painted by RedProc and checked on screen by ScreenPixel comparisons.
constexpr COLORREF kRed = RGB(255, 0, 0);

// A child that fills itself with red whenever it paints.
LRESULT RedProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Everything except painting goes to the default procedure, including erasing the background.
  if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH red = CreateSolidBrush(kRed);
  // The whole client rectangle is filled, not only ps.rcPaint, so after any paint the entire child
  // shows red.
  FillRect(hdc, &client, red);
  // The brush is created and deleted on each paint, so no GDI object outlives the message.
  DeleteObject(red);
  EndPaint(hwnd, &ps);
  return 0;
}

class ScreenPaintingTest : public UserTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the window system first, so the Red class is registered into the fresh
    // one; ASSERT stops the test if registration fails.
    UserTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = RedProc;
    wc.lpszClassName = "Red";
    ASSERT_TRUE(RegisterClass(&wc));
  }
  // A process starts with a black screen.
  static void BlackenScreen() {
    Surface& s = ScreenSurface();
    // Pixels hold colours as 0x00RRGGBB, matching ScreenPixel's decoding, so 0 is RGB(0, 0, 0).
    std::fill(s.pixels.begin(), s.pixels.end(), 0u);
  }
  // Scans the whole surface; r is half-open, so its right column and bottom row count as outside.
  int PixelsOutside(RECT r, COLORREF colour) const {
    const Surface& s = ScreenSurface();
    int count = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        if (!(x >= r.left && x < r.right && y >= r.top && y < r.bottom) && ScreenPixel(x, y) == colour) ++count;
    return count;
  }
};

TEST_F(ScreenPaintingTest, TheFirstWindowOnAFreshScreenComesOnTheWholeDesktop) {
  BlackenScreen();
  HWND top = CreateFramedWindow("First", {100, 100, 300, 200});
  RunMessagesUntilIdle();
  RECT r;
  GetWindowRect(top, &r);
  // No black pixel outside the window means the desktop was painted everywhere the window does not
  // cover.
  EXPECT_EQ(PixelsOutside(r, RGB(0, 0, 0)), 0);
  EXPECT_EQ(ScreenPixel(0, 0), GetSysColor(COLOR_BACKGROUND));
  RepaintDifference d = DifferenceFromFullRepaint();
  // d.pixels is expected to be 0; Describe(d) explains any failure.
  EXPECT_EQ(d.pixels, 0) << Describe(d);
}

TEST_F(ScreenPaintingTest, WhatAWindowUncoversIsRepaintedWhereverItGoes) {
  // Each entry pairs a name for SCOPED_TRACE with a change applied to the upper window.
  const std::pair<const char*, std::function<void(HWND)>> changes[] = {
      {"hidden", [](HWND w) { ShowWindow(w, SW_HIDE); }},
      {"destroyed", [](HWND w) { DestroyWindow(w); }},
      {"moved", [](HWND w) { MoveWindow(w, 300, 250, 200, 120, TRUE); }},
      {"dragged by its caption",
       [this](HWND) {
         // Above spans {150, 120, 350, 240}, so (200, 130) is 10 pixels below its top edge, inside
         // the caption; the drag moves it by (130, 160) in total.
         display->PressMouse({200, 130});
         display->MoveMouse({260, 170});
         display->MoveMouse({330, 290});
         display->ReleaseMouse({330, 290});
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Each case starts on a black screen with its own windows and destroys them at the end, so no
    // case sees another's leftovers.
    BlackenScreen();
    HWND below = CreateFramedWindow("Below", {40, 40, 340, 260});
    CreateChild(below, 1, {10, 10, 200, 80}, WS_BORDER);
    HWND above = CreateFramedWindow("Above", {150, 120, 350, 240});
    RunMessagesUntilIdle();
    change(above);
    RunMessagesUntilIdle();
    RepaintDifference d = DifferenceFromFullRepaint();
    EXPECT_EQ(d.pixels, 0) << "left over: " << Describe(d);
    DestroyWindow(above);
    DestroyWindow(below);
  }
}

TEST_F(ScreenPaintingTest, AChildPaintedBeforeItsParentIsPaintedAgainAfterIt) {
  HWND top = CreateFramedWindow("Parent", {100, 100, 400, 300});
  HWND child = CreateChild(top, 1, {20, 20, 120, 60}, 0, "Red");
  RunMessagesUntilIdle();
  // A point inside the 100 by 40 child, given in its client coordinates.
  POINT inside = ClientPointOnScreen(child, 50, 20);
  ASSERT_EQ(ScreenPixel(inside.x, inside.y), kRed);
  InvalidateRect(top, nullptr, TRUE);  // the parent's white background will cover the child
  // The parent is invalidated with erase, so its white background is still to come when the child
  // paints. The red must therefore survive because the child paints again after the parent.
  UpdateWindow(child);                 // and the child paints first
  RunMessagesUntilIdle();
  EXPECT_EQ(ScreenPixel(inside.x, inside.y), kRed);
}

}  // namespace
