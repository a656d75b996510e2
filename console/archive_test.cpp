/*
 * Runs a full extraction of the archive as a test, with both drives set up over the module's
 * folder and a scratch directory. The scratch directory and the run live in an inner block, so the
 * directory is removed before an interrupt is acted on and before the result is printed.
 */
#include "console/archive_test.h"

#include <cstdio>

#include "archive/extraction_state.h"
#include "console/archive_drives.h"
#include "console/console_run.h"
#include "console/directory_entries.h"
#include "console/host_directories.h"
#include "extract/extraction_run.h"
#include "platform/runtime/interrupt_guard.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/module.h"

ExitCode TestArchive(const std::string& shown_name) {
  InterruptGuard interrupt;
  TerminalMessageBox boxes(ExistingFilePolicy::kOverwrite, false);
  const auto entries = ReadDirectoryEntries();
  if (!entries) return kExitFailure;
  bool sound = false;
  {
    ScratchDirectory scratch;
    // Paths in messages show as the entries' own names.
    InstallArchiveDrives(HostDirectoryOf(ModuleHostPath()), scratch.path(), "");
    ConsoleRun run;
    run.action = "testing";
    run.existing = ExistingFilePolicy::kOverwrite;
    // Moving the output file back to offset 0 after each block makes the next block overwrite the
    // same bytes.
    run.after_block = [] { _llseek(FOutputFile, 0, 0); };
    sound = RunOnConsole(run);
  }
  // Placed after the block so the scratch directory is already gone when an interrupt ends the
  // program.
  EndIfInterrupted();
  if (!sound) {
    std::printf("%s: test failed\n", shown_name.c_str());
    return kExitFailure;
  }
  std::printf("%zu %s tested, no errors in %s\n", entries->size(), entries->size() == 1 ? "entry" : "entries",
              shown_name.c_str());
  return kExitSuccess;
}
