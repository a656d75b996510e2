/*
 * Installs one shared handler for SIGINT and SIGTERM that only records the signal number.
 * Interrupted reads that number, and EndIfInterrupted turns it back into the same signal once the
 * run is over.
 */
#include "console/interrupt.h"

#include <signal.h>

#include <cstdio>

namespace {

volatile sig_atomic_t noted_signal = 0;
constexpr int kSignals[] = {SIGINT, SIGTERM};
// One saved pair, matched to kSignals by index, so only one guard may be installed at a time.
struct sigaction previous[2];

void Note(int signal) { noted_signal = signal; }

}  // namespace

InterruptGuard::InterruptGuard() {
  noted_signal = 0;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a question waiting on the terminal must give up at once.
  action.sa_flags = 0;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &previous[i]);
}

InterruptGuard::~InterruptGuard() {
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

void InterruptGuard::EndIfInterrupted() {
  const int signal = noted_signal;
  if (signal == 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  // Restores the default action; otherwise raise would only note the signal again.
  sigaction(signal, &plain, nullptr);
  raise(signal);
}

bool Interrupted() { return noted_signal != 0; }
