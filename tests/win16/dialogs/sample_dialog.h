#pragma once
// A dialog shaped like the program's main dialog, with every control kind, on
// a clean headless window system; its dialog procedure records the owner-draw
// requests and commands it gets and draws the items as the program does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win16/display/headless_display.h"
#include "platform/win16/display/screenshot.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/window_system.h"
#include "tests/support/message_sequence.h"

constexpr int kCombo = 5, kList = 6, kExtract = 1, kCancel = 2, kNames = 3, kDates = 7, kAttributes = 8,
              kOverwrite = 4, kEdit = 10, kCreateDir = 9, kBar = 11;

struct Command {
  int id;
  HWND control;
  WORD code;
};

class SampleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the sample dialog (modeless) and lets it paint.
  HWND Open();
  // Runs what is queued through IsDialogMessage, as the program's loop does.
  void Pump();
  void Type(WORD vk) { display->TypeKey(vk), Pump(); }
  void TypeWith(WORD modifier, WORD vk) { display->TypeKeyWith(modifier, vk), Pump(); }
  void TypeText(const std::string& text);
  void ClickAt(POINT screen) { display->Click(screen), Pump(); }
  // A point in a control's client area, in screen coordinates.
  POINT At(int id, int x, int y) const;
  void DoubleClickAt(POINT screen);
  std::vector<DRAWITEMSTRUCT> DrawsFor(int id) const;
  std::vector<Command> CommandsFrom(int id) const;
  // Every command since the last call as (control id, notification code), in
  // order, and a fresh log; each must come from the control its id names.
  Steps TakeCommands() const;
  std::string Screenshot(const char* name) const;
  LRESULT Send(int id, UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return SendDlgItemMessage(dlg, id, msg, wp, lp); }

  HeadlessDisplay* display = nullptr;
  HWND dlg = 0;
};

std::vector<DRAWITEMSTRUCT>& DrawLog();
std::vector<Command>& CommandLog();
BOOL SampleDialogProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp);
