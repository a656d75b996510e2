#include "console/console_extraction.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/archive_drives.h"
#include "console/console_run.h"
#include "console/directory_entries.h"
#include "console/host_directories.h"
#include "console/terminal_input.h"
#include "platform/runtime/interrupt_guard.h"
#include "platform/win16/kernel/module.h"

namespace {

std::string WorkingDirectory() {
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) ? cwd : ".";
}

// "~/x" as a shell would read it.
std::string ExpandHome(const std::string& typed) {
  const char* home = std::getenv("HOME");
  if (home && *home && (typed == "~" || typed.starts_with("~/"))) return home + typed.substr(1);
  return typed;
}

std::string FilesAndBytes(const std::vector<DirectoryEntry>& entries) {
  int64_t bytes = 0;
  for (const DirectoryEntry& e : entries) bytes += e.size;
  return std::to_string(entries.size()) + (entries.size() == 1 ? " file (" : " files (") + std::to_string(bytes) +
         " bytes)";
}

// The target from the terminal, confirmed; empty when the user declines or
// the terminal goes away. An invalid archive is reported before anything is asked.
std::optional<std::string> AskForTarget() {
  if (!CanAskOnTerminal())
    throw UsageError("nothing extracted: no terminal to ask for the target directory; give it with -d DIR");
  const auto entries = ReadDirectoryEntries();
  if (!entries) return std::nullopt;
  const std::string cwd = WorkingDirectory();
  const std::optional<std::string> typed = AskOnTerminal("Extract to [" + cwd + "]: ");
  if (!typed || Interrupted()) return std::nullopt;
  const std::string target = typed->empty() ? cwd : ExpandHome(*typed);
  const std::optional<std::string> confirmed =
      AskOnTerminal("Extract " + FilesAndBytes(*entries) + " into " + target + "? [Y/n] ");
  if (!confirmed || Interrupted()) return std::nullopt;
  if (!confirmed->empty() && std::tolower(static_cast<unsigned char>((*confirmed)[0])) != 'y') return std::nullopt;
  return target;
}

}  // namespace

ExitCode ExtractOnConsole(const ExtractOptions& options) {
  InterruptGuard interrupt;
  TerminalMessageBox boxes(options.existing, CanAskOnTerminal());
  // A given target is made only for an archive that can be read: a broken one
  // is reported before a directory is left behind for nothing.
  if (options.directory && !ReadDirectoryEntries()) return kExitFailure;
  const std::optional<std::string> target = options.directory ? options.directory : AskForTarget();
  if (!target) {
    EndIfInterrupted();
    std::fputs("Nothing extracted.\n", stderr);
    return kExitFailure;
  }
  InstallArchiveDrives(HostDirectoryOf(ModuleHostPath()), MakeHostDirectories(*target), *target);
  ConsoleRun run;
  run.action = "extracting";
  run.existing = options.existing;
  run.use_directories = options.use_directories;
  run.restore_dates = options.restore_dates;
  run.restore_attributes = options.restore_attributes;
  const bool done = RunOnConsole(run);
  EndIfInterrupted();
  return done ? kExitSuccess : kExitFailure;
}
