#include "platform/runtime/interrupt_guard.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

volatile sig_atomic_t noted_signal = 0;
struct sigaction previous[kSignalCount];
bool guarded = false;
int wake[2] = {-1, -1};
// The end EndProgram asked for while the guard stood.
const char* end_line = nullptr;
int end_code = 0;

void WakeWaits() {
  const int saved = errno;
  const char byte = 0;
  if (wake[1] >= 0) (void)!write(wake[1], &byte, 1);
  errno = saved;
}

void Note(int signal) {
  noted_signal = signal;
  WakeWaits();
}

}  // namespace

InterruptGuard::InterruptGuard() {
  noted_signal = 0;
  end_line = nullptr;
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
  guarded = true;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a question waiting on the terminal must give up at once.
  action.sa_flags = 0;
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], nullptr, &previous[i]);
    // A signal the program was started to ignore (nohup, a background job) stays ignored.
    if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
  }
}

InterruptGuard::~InterruptGuard() {
  // The handlers go first: none may write to the pipe once it is closed.
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &previous[i], nullptr);
  guarded = false;
  for (int& fd : wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  EndIfInterrupted();
}

bool Interrupted() { return noted_signal != 0 || end_line != nullptr; }

void EndIfInterrupted() {
  if (!Interrupted()) return;
  std::fflush(stdout);
  std::fflush(stderr);
  if (const int signal = noted_signal) {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    raise(signal);
    std::exit(128 + signal);  // not reached: the signal's default ends the program
  }
  std::fprintf(stderr, "%s\n", end_line);
  std::exit(end_code);
}

void EndProgram(const char* line, int code) {
  if (!guarded) {
    std::fprintf(stderr, "%s\n", line);
    std::exit(code);
  }
  if (!end_line) {
    end_line = line;
    end_code = code;
  }
  WakeWaits();
}

int InterruptWakeFd() { return wake[0]; }
