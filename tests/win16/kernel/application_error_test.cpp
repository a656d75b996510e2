#include "platform/win16/kernel/application_error.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/runtime/exceptions.h"

namespace {

struct ProgramRun {
  int exit_code = -1;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

ProgramRun RunHelper(const std::string& mode) {
  // ctest runs tests side by side: every run gets files of its own.
  std::string stem = testing::TempDir() + "app_error_" + mode + "_" + std::to_string(getpid());
  std::string out = stem + ".out", err = stem + ".err";
  std::string command = std::string(APPLICATION_ERROR_PROGRAM) + " " + mode + " >" + out + " 2>" + err;
  int status = std::system(command.c_str());
  ProgramRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(out);
  run.err = Slurp(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

std::string ProgramName() {
  std::string path = APPLICATION_ERROR_PROGRAM;
  return path.substr(path.rfind('/') + 1);
}

[[gnu::noinline]] void RaiseHere() { throw EConvertError("x"); }

}  // namespace

TEST(ApplicationError, TextFollowsTheFixedFormat) {
  CodeLocation where{"SETUP.EXE", 1, 0x2AF};
  struct Case {
    std::string class_name, message, text;
  } cases[] = {
      {"EConvertError", "'abc' is not a valid integer value",
       "Exception EConvertError in\nmodule SETUP.EXE at 0001:02AF.\n'abc' is not a valid integer value.\n"},
      {"Exception", "Disk full.", "Exception Exception in\nmodule SETUP.EXE at 0001:02AF.\nDisk full.\n"},
      {"EInOutError", "", "Exception EInOutError in\nmodule SETUP.EXE at 0001:02AF.\n\n"},
      {std::string(40, 'E'), "m", "Exception " + std::string(31, 'E') + " in\nmodule SETUP.EXE at 0001:02AF.\nm.\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationErrorText(c.class_name, where, c.message), c.text);
}

TEST(ApplicationError, AddressIsTheRaisingCodeRelativeToTheModulesLoadAddress) {
  try {
    RaiseHere();
  } catch (const Exception& e) {
    CodeLocation where = LocateCode(e.RaisedAt());
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&RaiseHere), &info), 0);
    uintptr_t function = reinterpret_cast<uintptr_t>(&RaiseHere) - reinterpret_cast<uintptr_t>(info.dli_fbase);
    uintptr_t reported = uintptr_t{where.segment} << 16 | where.offset;
    EXPECT_GE(reported, function);
    EXPECT_LT(reported, function + 256) << "the address lies inside the raising function";
    EXPECT_EQ(where.module, "kernel_tests");
  }
}

TEST(ApplicationError, UnhandledExceptionShowsTheBoxAndExitsWithCode1AfterExitProcedures) {
  ProgramRun run = RunHelper("convert");
  EXPECT_EQ(run.exit_code, 1);
  std::regex box("\\[Application Error\\]\nException EConvertError in\nmodule " + ProgramName() +
                 " at [0-9A-F]{4}:[0-9A-F]{4}\\.\n'abc' is not a valid integer value\\.\n\n\\[answered 1\\]\n");
  EXPECT_TRUE(std::regex_match(run.err, box)) << run.err;
  EXPECT_EQ(run.out, "exit procedure 2 ran\nexit procedure 1 ran\n");
}

TEST(ApplicationError, MessageEndingInAPeriodGetsNoSecondOne) {
  ProgramRun run = RunHelper("period");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("\nDisk full.\n\n"), std::string::npos) << run.err;
}

TEST(ApplicationError, LibraryExceptionsAreReportedToo) {
  ProgramRun run = RunHelper("std");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("Exception std::runtime_error in\nmodule " + ProgramName()), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("exit procedure 1 ran"), std::string::npos);
}

TEST(ApplicationError, NormalEndRunsExitProceduresAndKeepsCode0) {
  ProgramRun run = RunHelper("ok");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "exit procedure 2 ran\nexit procedure 1 ran\n");
}
