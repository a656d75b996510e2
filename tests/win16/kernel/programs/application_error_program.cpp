// Ends through an exception no code catches, so that a test can watch the
// Application Error box (written to standard error by the fallback
// presenter), the exit code and the exit procedures from outside.
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/runtime/exceptions.h"
#include "platform/runtime/exit_procs.h"
#include "platform/win16/kernel/application_error.h"

namespace {

const char* g_mode = "";

void SayFirst() { std::puts("exit procedure 1 ran"); }
void SaySecond() { std::puts("exit procedure 2 ran"); }

int Body() {
  if (std::strcmp(g_mode, "convert") == 0) throw EConvertError("'abc' is not a valid integer value");
  if (std::strcmp(g_mode, "period") == 0) throw Exception("Disk full.");
  if (std::strcmp(g_mode, "std") == 0) throw std::runtime_error("library failure");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  g_mode = argc > 1 ? argv[1] : "";
  AddExitProc(SayFirst);
  AddExitProc(SaySecond);
  return RunProgram(Body);
}
