#pragma once
// The program's main dialog run for real: RunMainDialog's loop, with the
// test's steps acting whenever the loop waits for input.
#include <string>
#include <vector>

#include "tests/support/scripted_message_box.h"
#include "tests/ui/ui_fixture.h"

class MainDialogTest : public UiTest {
 protected:
  void SetUp() override;

  // An input that changes nothing, for a step that only looks.
  void Nudge() { display->MoveMouse({0, 0}); }
  LRESULT Send(int id, UINT msg, WPARAM wp = 0, LPARAM lp = 0) const;
  // The item texts of the drive list (5) or the directory list (6).
  std::vector<std::string> Items(int id) const;
  int Selected(int id) const;
  bool IsChecked(int id) const { return Send(id, BM_GETCHECK) == 1; }
  // Makes `dos_dir` (such as "C:\WORK") the current directory that start-up takes.
  void StartIn(const std::string& dos_dir);
  // Every window shows what it would paint now: a full repaint changes no
  // pixel. The screen is saved as `screenshot` first, when one is named.
  void ExpectScreenAsRepainted(const char* screenshot = nullptr) const;

  ScriptedMessageBox boxes;
};
