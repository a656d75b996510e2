#include "platform/runtime/exit_procs.h"

#include <cstdlib>
#include <vector>

namespace {
std::vector<void (*)()>& Procs() {
  static std::vector<void (*)()> procs;
  return procs;
}
}  // namespace

void AddExitProc(void (*proc)()) {
  auto& procs = Procs();  // built before the hook, so it outlives the hook's run
  // A program that leaves through std::exit still runs them.
  static const bool hooked = (std::atexit(RunExitProcs), true);
  (void)hooked;
  procs.push_back(proc);
}

void RunExitProcs() {
  while (!Procs().empty()) {
    auto proc = Procs().back();
    Procs().pop_back();
    proc();
  }
}
