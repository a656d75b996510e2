#pragma once
// A request to end the program while a run writes files: Ctrl-C, SIGTERM,
// SIGHUP (the terminal closed) or the display lost. Ending at once would
// leave the entry under way cut short under its real name, so while a guard
// stands the request is only noted: the run's progress routine turns it into
// a cancel, the run deletes the entry under way as after Cancel, and
// EndIfInterrupted then ends the program the way it was asked, by the signal
// (as a shell expects of a program it interrupted) or with the line and code
// of EndProgram. Without a guard the signals keep their default action and
// EndProgram ends at once.
class InterruptGuard {
 public:
  InterruptGuard();   // installs the handlers
  // Puts the previous handlers back; an end noted and not yet acted on ends
  // the program then, so that none is lost.
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// Whether an end was noted since the guard was installed.
bool Interrupted();

// Returns when no end was noted; otherwise flushes the standard streams and
// ends the program as noted.
void EndIfInterrupted();

// The program cannot go on: `line` on standard error and exit with `code`,
// at once without a guard, once the run has stopped with one.
void EndProgram(const char* line, int code);

// Readable once an end is noted, for a wait that must give up then; -1
// without a guard.
int InterruptWakeFd();
