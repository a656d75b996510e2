/*
 * Runs a program on the slave side of a pseudo terminal, as leader of its own session, while the
 * test keeps the master side. Whatever the program writes piles up in output_. WaitFor searches it
 * only past consumed_, so a prompt matched once is not matched again. Type sends keys through the
 * master as terminal input. Wait reaps the child, drains its last output and keeps the status in
 * status_. The destructor kills and reaps a child that was never waited for.
 */
#include "tests/tools/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Runs in the child between fork and exec; it leaves only by _exit (126 for a failed setup, 127
// for a failed exec), so none of the parent's exit handlers run here.
[[noreturn]] void ExecOnTerminal(const char* slave, const std::vector<std::string>& argv,
                                 const std::filesystem::path& dir) {
  // A new session whose first terminal becomes its controlling one.
  setsid();
  const int fd = open(slave, O_RDWR);
  if (fd < 0) _exit(126);
  // The terminal becomes stdin, stdout and stderr; the original descriptor is closed only when it
  // is not one of those three.
  for (int target = 0; target < 3; ++target) dup2(fd, target);
  if (fd > 2) close(fd);
  if (chdir(dir.c_str()) != 0) _exit(126);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace

PtySession::PtySession(const std::vector<std::string>& argv, const std::filesystem::path& dir) {
  // O_NOCTTY keeps the master from becoming this process's controlling terminal. O_CLOEXEC keeps
  // it out of the program after exec, so the child holds only the slave and its end shows up as a
  // closed read.
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo terminal");
  // ptsname returns a static buffer, so the name is copied before fork.
  const std::string slave = ptsname(master_);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) ExecOnTerminal(slave.c_str(), argv, dir);
}

PtySession::~PtySession() {
  // status_ -1 means not reaped yet; such a child is killed and reaped so that no process outlives
  // the session.
  if (status_ == -1 && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

PtySession::Read PtySession::ReadSome(std::chrono::milliseconds wait) {
  pollfd fds{master_, POLLIN, 0};
  if (poll(&fds, 1, static_cast<int>(wait.count())) <= 0) return Read::kNothing;
  char buffer[4096];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  // EIO: every holder of the terminal has gone.
  if (got <= 0) return Read::kClosed;
  output_.append(buffer, static_cast<size_t>(got));
  return Read::kData;
}

bool PtySession::WaitFor(std::string_view text, std::chrono::milliseconds timeout) {
  const Clock::time_point end = Clock::now() + timeout;
  for (;;) {
    // Searching from consumed_ makes successive WaitFor calls follow the output in order.
    const size_t at = output_.find(text, consumed_);
    if (at != std::string::npos) {
      consumed_ = at + text.size();
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    // Reads in slices of at most 100 ms so the deadline is checked between them; false once the
    // terminal has closed.
    if (left.count() <= 0 || ReadSome(std::min(left, std::chrono::milliseconds(100))) == Read::kClosed) return false;
  }
}

void PtySession::Type(std::string_view keys) {
  if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("cannot type on the terminal");
}

void PtySession::Signal(int signal) { kill(pid_, signal); }

int PtySession::Wait(std::chrono::milliseconds timeout) {
  if (status_ != -1) return status_;
  const Clock::time_point end = Clock::now() + timeout;
  while (Clock::now() < end) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // After reaping, whatever is still buffered is drained so that Output() holds all the
      // program wrote.
      while (ReadSome(std::chrono::milliseconds(0)) == Read::kData) {
      }
      status_ = status;
      return status_;
    }
    // Reading while waiting keeps the terminal's buffer from filling, which would block a chatty
    // child.
    ReadSome(std::chrono::milliseconds(20));
  }
  throw std::runtime_error("the program did not end in time");
}
