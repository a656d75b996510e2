// Ends asked for while a run writes: held while the guard stands, acted on as
// asked when it goes; without a guard, at once as before.
#include "platform/runtime/interrupt_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <cstdio>
#include <functional>

namespace {

bool WakeFdReadable() {
  pollfd fd{InterruptWakeFd(), POLLIN, 0};
  return fd.fd >= 0 && poll(&fd, 1, 0) == 1;
}

struct EndCase {
  const char* what;
  std::function<void()> ask;
  std::function<bool(int)> ended;
  const char* said;  // on standard error, after what the program said itself
};

const EndCase kEnds[] = {
    {"SIGINT", [] { raise(SIGINT); }, ::testing::KilledBySignal(SIGINT), ""},
    {"SIGTERM", [] { raise(SIGTERM); }, ::testing::KilledBySignal(SIGTERM), ""},
    {"SIGHUP", [] { raise(SIGHUP); }, ::testing::KilledBySignal(SIGHUP), ""},
    {"display lost", [] { EndProgram("The display was lost.", 1); }, ::testing::ExitedWithCode(1),
     "The display was lost.\n$"},
};

TEST(InterruptGuard, AnEndIsHeldWhileTheGuardStandsAndActedOnAsAskedWhenItGoes) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          {
            InterruptGuard guard;
            if (Interrupted() || WakeFdReadable()) std::_Exit(3);
            c.ask();
            // Still here: the run can remove its entry under way.
            if (!Interrupted() || !WakeFdReadable()) std::_Exit(4);
            std::fputs("the run stopped\n", stderr);
          }
          std::fputs("the program went on\n", stderr);
          std::_Exit(5);
        },
        c.ended, std::string("^the run stopped\n") + c.said);
  }
}

TEST(InterruptGuard, WithoutAGuardAnEndComesAtOnce) {
  for (const EndCase& c : kEnds) {
    for (bool guard_before : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (guard_before ? " after a guard has gone" : " with no guard ever"));
      EXPECT_EXIT(
          {
            if (guard_before) {
              InterruptGuard gone;
            }
            c.ask();
            std::fputs("the program went on\n", stderr);
            std::_Exit(5);
          },
          c.ended, std::string("^") + c.said);
    }
  }
}

// Started under nohup, or as a script's background job for Ctrl-C, the
// program keeps ignoring the signal, during a run and after.
TEST(InterruptGuard, ASignalIgnoredAtTheStartStaysIgnored) {
  for (int ignored : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(ignored);
    EXPECT_EXIT(
        {
          signal(ignored, SIG_IGN);
          {
            InterruptGuard guard;
            raise(ignored);
            if (Interrupted()) std::_Exit(3);
          }
          raise(ignored);
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
