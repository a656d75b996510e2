/*
 * Implements the UserTest fixture: each test gets the headless display, a freshly reset window
 * system, and two classes whose procedure appends every message to a process-wide log before
 * passing it to DefWindowProc. Tests make windows with the helpers, then read that log through
 * Received, Count and SequenceOf, or read the screen through ScreenPixel. TearDown resets the
 * window system again, so no window outlives its test.
 */
#include "tests/win16/user/user_fixture.h"

#include <algorithm>

#include "platform/win16/gdi/device.h"

std::vector<LoggedMessage>& MessageLog() {
  // A function-local static shared by every test in the process; SetUp clears it.
  static std::vector<LoggedMessage> log;
  return log;
}

LRESULT LoggingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  MessageLog().push_back({hwnd, msg, wp, lp});
  return DefWindowProc(hwnd, msg, wp, lp);
}

void UserTest::SetUp() {
  display = &UseHeadlessDisplay();
  // Reset comes before registration, so the classes land in the new system.
  ResetWindowSystem();
  MessageLog().clear();
  white_brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  WNDCLASS wc;
  wc.lpfnWndProc = LoggingProc;
  wc.hbrBackground = white_brush;
  wc.lpszClassName = kLoggingClass;
  ASSERT_TRUE(RegisterClass(&wc));
  // The second class reuses wc and differs only by CS_DBLCLKS.
  wc.style = CS_DBLCLKS;
  wc.lpszClassName = kDoubleClickClass;
  ASSERT_TRUE(RegisterClass(&wc));
}

void UserTest::TearDown() { ResetWindowSystem(); }

HWND UserTest::CreateFramedWindow(const char* title, RECT r, DWORD extra_style) {
  // The rectangle is turned into position and size, so {10, 10, 200, 100} gives width 190 and
  // height 90.
  return CreateWindow(kLoggingClass, title,
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE | extra_style,
                      r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, 0, nullptr);
}

HWND UserTest::CreateChild(HWND parent, int id, RECT r, DWORD extra_style, const char* class_name) {
  return CreateWindow(class_name, "", WS_CHILD | WS_VISIBLE | extra_style, r.left, r.top,
                      r.right - r.left, r.bottom - r.top, parent, static_cast<HMENU>(id), 0, nullptr);
}

std::vector<LoggedMessage> UserTest::Received(HWND hwnd, UINT message) const {
  std::vector<LoggedMessage> found;
  for (const LoggedMessage& m : MessageLog())
    if (m.hwnd == hwnd && m.message == message) found.push_back(m);
  return found;
}

Steps UserTest::SequenceOf(std::initializer_list<UINT> messages) const {
  // Keeps the log's order across all windows, filtering by message number only.
  Steps sequence;
  for (const LoggedMessage& m : MessageLog())
    if (std::find(messages.begin(), messages.end(), m.message) != messages.end())
      sequence.push_back({m.hwnd, m.message});
  return sequence;
}

POINT UserTest::ClientPointOnScreen(HWND hwnd, int x, int y) const {
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  return pt;
}

COLORREF UserTest::ScreenPixel(int x, int y) const {
  const Surface& s = ScreenSurface();
  // Row-major indexing, widened to size_t before multiplying; pixels are decoded as 0x00RRGGBB.
  uint32_t p = s.pixels[static_cast<size_t>(y) * s.width + x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
