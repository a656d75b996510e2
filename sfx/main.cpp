// vorpa-sfx: the self-extractor stub. The archive it extracts is appended to
// this very file. Started without arguments where a display opens, it is the
// dialog; given arguments, or without a display, it works on the terminal.
#include <csignal>
#include <span>
#include <string>

#include "console/stub_console.h"
#include "platform/win16/display/display_backend.h"
#include "platform/win16/kernel/application_error.h"
#include "ui/main_window.h"

namespace {

const char* program = "vorpa-sfx";
std::span<char* const> arguments;

int Stub() {
  std::string no_display;
  if (arguments.empty() && OpenUserDisplay(&no_display)) return RunSelfExtractor();
  return RunStubConsole(program, arguments, no_display);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) then fails the write, which the run reports,
  // instead of killing the program with a file cut short.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 0) {
    program = argv[0];
    arguments = std::span<char* const>(argv + 1, argv + argc);
  }
  return RunProgram(Stub);
}
