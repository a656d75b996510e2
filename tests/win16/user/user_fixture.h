#pragma once
// A clean window system on the headless display for each test, with windows
// whose procedure records every message it gets.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/win16/display/headless_display.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/window_system.h"
#include "tests/support/message_sequence.h"

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wp;
  LPARAM lp;
};

std::vector<LoggedMessage>& MessageLog();
// Records the message and passes it to DefWindowProc.
LRESULT LoggingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

inline constexpr const char* kLoggingClass = "Logging";
inline constexpr const char* kDoubleClickClass = "LoggingDblClk";

class UserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A captioned popup with the modal frame and a system-menu box.
  HWND CreateFramedWindow(const char* title, RECT r, DWORD extra_style = 0);
  HWND CreateChild(HWND parent, int id, RECT r, DWORD extra_style = 0,
                   const char* class_name = kLoggingClass);
  // Messages of one kind that one window got, in order.
  std::vector<LoggedMessage> Received(HWND hwnd, UINT message) const;
  int Count(HWND hwnd, UINT message) const { return static_cast<int>(Received(hwnd, message).size()); }
  // The messages of these kinds, to any window, in the order they came, as
  // (window, message).
  Steps SequenceOf(std::initializer_list<UINT> messages) const;
  POINT ClientPointOnScreen(HWND hwnd, int x, int y) const;
  COLORREF ScreenPixel(int x, int y) const;

  HeadlessDisplay* display = nullptr;
  HBRUSH white_brush = 0;
};
