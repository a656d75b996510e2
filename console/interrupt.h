#pragma once
// Ctrl-C and SIGTERM while the console extracts or tests. The handler only
// notes the signal; the run's progress routine and the terminal's questions
// turn it into a cancel, so the entry under way goes as after Cancel. Once the
// run is over, EndIfInterrupted ends the program by that same signal, as a
// shell expects of a program it interrupted.
class InterruptGuard {
 public:
  InterruptGuard();   // installs the handlers
  ~InterruptGuard();  // puts the previous ones back
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // Returns when no signal was noted; otherwise flushes the standard streams
  // and dies by the signal.
  void EndIfInterrupted();
};

// Whether a signal was noted since the guard was installed.
bool Interrupted();
