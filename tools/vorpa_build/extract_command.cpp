/*
 * Extracts a self-extractor on the host. The file is resolved and its string-1 slot read, then
 * FILE's directory and DIR become DOS drives S: and T:. A ModuleFile is made from the file and the
 * slot's digits, and SelfExtract writes into the root of T:. Questions and progress go to the
 * terminal. A run that returns false or throws Exception ends with exit code 1.
 */
#include "tools/vorpa_build/extract_command.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "platform/dos/drive_table.h"
#include "platform/runtime/exceptions.h"
#include "tools/vorpa_build/console_progress.h"
#include "tools/vorpa_build/module_file.h"
#include "tools/vorpa_build/terminal_message_box.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: vorpa-build extract FILE [-d DIR] [--overwrite|--skip-existing] [--no-directories] [--no-dates] "
    "[--no-attributes]";

// The run sees FILE's directory as drive S: and DIR as drive T:, so that its
// paths stay within the 79 characters DOS passes on however deep DIR lies.
constexpr char kSourceDrive = 'S';
constexpr char kTargetDrive = 'T';

struct ExtractArgs {
  std::string file;
  std::string dir = ".";
  bool overwrite = false;
  bool skip_existing = false;
  bool use_directories = true;
  bool restore_dates = true;
  bool restore_attributes = true;
};

// Parsed by hand rather than through ParseCommandArgs. Any unknown argument, "--help", a second
// FILE, a "-d" without a value, or both --overwrite and --skip-existing give nullopt. That nullopt
// is answered with the usage line and exit code 2.
std::optional<ExtractArgs> ParseArgs(std::span<char* const> args) {
  ExtractArgs parsed;
  bool have_file = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-d" && i + 1 < args.size()) {
      parsed.dir = args[++i];
    } else if (arg == "--overwrite") {
      parsed.overwrite = true;
    } else if (arg == "--skip-existing") {
      parsed.skip_existing = true;
    } else if (arg == "--no-directories") {
      parsed.use_directories = false;
    } else if (arg == "--no-dates") {
      parsed.restore_dates = false;
    } else if (arg == "--no-attributes") {
      parsed.restore_attributes = false;
    } else if (!have_file && !arg.starts_with("-")) {
      parsed.file = arg;
      have_file = true;
    } else {
      return std::nullopt;
    }
  }
  if (!have_file || (parsed.overwrite && parsed.skip_existing)) return std::nullopt;
  return parsed;
}

// Only the letter and the host root are set; the other Drive fields keep their defaults.
Drive DriveAt(char letter, const fs::path& host_root) {
  Drive drive;
  drive.letter = letter;
  drive.host_root = host_root.string();
  return drive;
}

void InstallDrives(const fs::path& source_dir, const fs::path& target_dir) {
  DriveTable table;
  table.Add(DriveAt(kSourceDrive, source_dir));
  table.Add(DriveAt(kTargetDrive, target_dir));
  table.SetCurrentDrive(kTargetDrive);
  ReplaceDriveTable(std::move(table));
}

bool Extract(const ExtractArgs& args) {
  const bool terminal = isatty(STDERR_FILENO);
  // With --skip-existing, existing files are skipped rather than asked about. The last argument is
  // true only when both stderr and stdin are terminals.
  TerminalMessageBox boxes(args.skip_existing ? ExistingFilePolicy::kSkip : ExistingFilePolicy::kAsk, stdin, stderr,
                           terminal && isatty(STDIN_FILENO));
  std::optional<ConsoleProgress> progress;
  // The global reporter refers to the ConsoleProgress held in this optional, which lives until the
  // function returns, so the reporter is reset to nullptr before returning.
  if (terminal) ProgressReporter = progress.emplace(stderr).Reporter();
  const std::string root{kTargetDrive, ':', '\\'};
  const bool done = SelfExtract(0, root, args.use_directories, args.overwrite, args.restore_attributes,
                                args.restore_dates);
  ProgressReporter = nullptr;
  return done;
}

}  // namespace

ExitCode RunExtract(std::span<char* const> args) {
  const std::optional<ExtractArgs> parsed = ParseArgs(args);
  if (!parsed) {
    ReportError("extract", kUsage);
    return kExitUsage;
  }
  std::error_code ec;
  // canonical fails for a missing path, so ec covers absence. A directory or device given as FILE
  // is refused by is_regular_file.
  const fs::path file = fs::canonical(parsed->file, ec);
  if (ec || !fs::is_regular_file(file)) {
    ReportError("extract", "cannot open " + parsed->file);
    return kExitFailure;
  }
  const std::optional<std::string> digits = ReadStringOneSlot(file.string());
  if (!digits) {
    ReportError("extract", parsed->file + ": no archive offset slot; not a self-extractor");
    return kExitFailure;
  }
  // The error from create_directories is overwritten by canonical's. Only whether DIR ends up as
  // an existing directory decides.
  fs::create_directories(parsed->dir, ec);
  const fs::path target = fs::canonical(parsed->dir, ec);
  if (ec || !fs::is_directory(target)) {
    ReportError("extract", "cannot create directory " + parsed->dir);
    return kExitFailure;
  }
  // Installed from canonical paths, so S: is FILE's real directory even when FILE was reached
  // through a link.
  InstallDrives(file.parent_path(), target);
  ModuleFile module(file.string(), *digits);
  try {
    return Extract(*parsed) ? kExitSuccess : kExitFailure;
  } catch (const Exception& e) {
    ReportError("extract", std::string(e.ClassName()) + ": " + e.Message());
    return kExitFailure;
  }
}
