// vorpa-sfx: the self-extractor stub. The archive it extracts is appended to
// this very file; it reads no command line.
#include <csignal>

#include "platform/win16/kernel/application_error.h"
#include "ui/main_window.h"

int main() {
  // A file-size limit (ulimit -f) then fails the write, which the run reports,
  // instead of killing the program with a file cut short.
  std::signal(SIGXFSZ, SIG_IGN);
  return RunProgram(RunSelfExtractor);
}
