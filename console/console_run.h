#pragma once
// One extraction run of the module's archive on the console, into the target
// drive that InstallArchiveDrives set up, with a TerminalMessageBox in place:
// a progress line while it runs, and Ctrl-C or SIGTERM taken as Cancel.
#include <functional>
#include <string_view>

#include "console/terminal_message_box.h"

struct ConsoleRun {
  std::string_view action;  // the progress line's word: "extracting"
  ExistingFilePolicy existing = ExistingFilePolicy::kAsk;
  bool use_directories = true;
  bool restore_dates = true;
  bool restore_attributes = true;
  // Called after every block the run writes.
  std::function<void()> after_block;
};

// SelfExtract's answer: true when every entry was handled and nothing stopped
// the run.
bool RunOnConsole(const ConsoleRun& run);
