// The extraction run as the program runs it: inside RunProgram, so that an
// exception no code catches ends in the Application Error box (written to
// standard error by the default presenter) and exit code 1.
//   wrapped_extraction PROGRAM_FILE STRING_1_TEXT TARGET_DIR
// PROGRAM_FILE's directory is drive S:, TARGET_DIR drive T:; the run extracts
// into T:\ with directory names, dates and attributes, asking before overwriting.
#include <cstdio>
#include <filesystem>
#include <string>

#include "extract/extraction_run.h"
#include "platform/dos/drive_table.h"
#include "platform/win16/kernel/application_error.h"
#include "tools/vorpa_build/module_file.h"

namespace {

int Extract() { return SelfExtract(0, "T:\\", true, false, true, true) ? 0 : 2; }

Drive DriveAt(char letter, const std::filesystem::path& root) {
  Drive drive;
  drive.letter = letter;
  drive.host_root = root.string();
  return drive;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: wrapped_extraction PROGRAM_FILE STRING_1_TEXT TARGET_DIR\n");
    return 64;
  }
  const std::filesystem::path program = std::filesystem::absolute(argv[1]);
  DriveTable table;
  table.Add(DriveAt('S', program.parent_path()));
  table.Add(DriveAt('T', std::filesystem::absolute(argv[3])));
  table.SetCurrentDrive('T');
  ReplaceDriveTable(std::move(table));
  ModuleFile module(program.string(), argv[2]);
  return RunProgram(Extract);
}
