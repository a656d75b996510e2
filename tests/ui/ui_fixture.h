#pragma once
// A clean program environment for each user-interface test: the window system
// on the headless display, the stub's resources, a drive table of the test's
// own, and helpers to give input the way a person does and to run messages
// the way the program's loop does.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/win16/display/headless_display.h"
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/user.h"
#include "tests/support/temp_drive_table.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The example system: A: a diskette, C: a hard disk labelled "SYSTEM", D: a
  // CD-ROM drive without a disc, F: a network drive "\\SERVER\SHARE". C: is
  // current, at its root.
  void AddExampleDrives();

  // Runs what is queued through IsDialogMessage(dialog) and then
  // TranslateMessage/DispatchMessage, as the program's loop does, until
  // nothing is left. False when WM_QUIT came (it is taken).
  bool Pump(HWND dialog);

  // Input, queued on the headless display; Pump runs it.
  void Click(POINT screen) { display->Click(screen); }
  void DoubleClick(POINT screen);
  void Type(WORD vk) { display->TypeKey(vk); }
  void TypeWith(WORD modifier, WORD vk) { display->TypeKeyWith(modifier, vk); }
  // Letters, digits and the punctuation of paths ('\', ':', '.', '-', '_').
  void TypeText(std::string_view text);
  // A point in a control's client area, in screen coordinates.
  POINT At(HWND dialog, int id, int x, int y) const;
  POINT CentreOf(HWND dialog, int id) const;

  // Steps run one by one whenever a message loop waits for input with none
  // queued (inside DialogBox or MessageBox, say); each step should queue input.
  void WhenIdle(std::function<void()> step) { idle_steps.push_back(std::move(step)); }
  size_t IdleStepsLeft() const { return idle_steps.size(); }

  // Saves the virtual screen to <build dir>/gallery/ui/<name>.png; returns the path.
  std::string Screenshot(const std::string& name) const;

  std::string WindowText(HWND hwnd) const;
  std::string ItemText(HWND dialog, int id) const { return WindowText(GetDlgItem(dialog, id)); }

  HeadlessDisplay* display = nullptr;
  TempDriveTable drives;
  // GDI objects alive when SetUp ended.
  GdiObjectCounts gdi_at_start;
  void ExpectGdiObjectsAsAtStart() const;

 private:
  std::deque<std::function<void()>> idle_steps;
};
