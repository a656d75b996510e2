#pragma once
// A program run on a pseudo terminal of its own, as a person at a terminal
// runs it: its standard input, output and error are the terminal, it is the
// terminal's foreground process, and typed keys arrive as typed (Ctrl-C
// included, which the terminal turns into SIGINT).
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class PtySession {
 public:
  // Starts `argv` in `dir`. The environment is the test's own.
  PtySession(const std::vector<std::string>& argv, const std::filesystem::path& dir);
  ~PtySession();  // kills the program if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Reads the terminal until what came since the last successful wait holds
  // `text`; false when the program ends or `timeout` passes first.
  bool WaitFor(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(20));
  // Reads what the program wrote, waiting at most `wait` for it.
  void Drain(std::chrono::milliseconds wait) { ReadSome(wait); }
  // Keys as typed: "y\n" answers a question, "\x03" is Ctrl-C.
  void Type(std::string_view keys);
  void Signal(int signal);
  // Waits for the end (reading the terminal meanwhile); the wait status.
  int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
  // Everything the program wrote to the terminal so far.
  const std::string& Output() const { return output_; }
  pid_t pid() const { return pid_; }

 private:
  enum class Read { kNothing, kData, kClosed };
  // Reads what is there, waiting at most `wait` for it.
  Read ReadSome(std::chrono::milliseconds wait);
  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  std::string output_;
  size_t consumed_ = 0;
};
