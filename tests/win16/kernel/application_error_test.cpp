/*
 * Checks the application-error report in three ways. ApplicationErrorText is formatted directly,
 * and LocateCode is compared with dladdr's base for a function in this binary. A helper program is
 * run in modes "convert", "period", "std" and "ok", and its output is checked for the box text,
 * the exit code and the order of the exit procedures. RunHelper sends the helper's stdout and
 * stderr to per-process files and reads them back. Where a statically linked helper is built, its
 * reported address is checked against its own nm symbol table.
 */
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
  // Stays -1 unless the helper exited normally, for example when a signal killed it.
  int exit_code = -1;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  // A file that cannot be opened yields an empty string.
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The mode and the process id both go into the file names. The program runs through the shell with
// its two streams redirected to those files.
ProgramRun RunHelper(const std::string& mode, const std::string& program = APPLICATION_ERROR_PROGRAM) {
  // ctest runs tests side by side: every run gets files of its own.
  std::string stem = testing::TempDir() + "app_error_" + mode + "_" + std::to_string(getpid());
  std::string out = stem + ".out", err = stem + ".err";
  std::string command = program + " " + mode + " >" + out + " 2>" + err;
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
  // When there is no '/', rfind's npos plus 1 wraps to 0 and the whole path is returned.
  return path.substr(path.rfind('/') + 1);
}

// noinline gives RaiseHere its own address for the raised location to fall inside.
[[gnu::noinline]] void RaiseHere() { throw EConvertError("x"); }

}  // namespace

TEST(ApplicationError, TextFollowsTheFixedFormat) {
  // Segment 1 and offset 0x2AF print as 0001:02AF. A period is added to the message, an empty
  // message leaves an empty line, and a 40-letter class name is cut to 31 letters.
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
    // Segment and offset together give the raising address's offset from the module's load
    // address. That offset is compared with RaiseHere's offset from dli_fbase, and it must fall
    // within 256 bytes after it.
    uintptr_t reported = uintptr_t{where.segment} << 16 | where.offset;
    EXPECT_GE(reported, function);
    EXPECT_LT(reported, function + 256) << "the address lies inside the raising function";
    EXPECT_EQ(where.module, "kernel_tests");
  }
}

TEST(ApplicationError, UnhandledExceptionShowsTheBoxAndExitsWithCode1AfterExitProcedures) {
  ProgramRun run = RunHelper("convert");
  EXPECT_EQ(run.exit_code, 1);
  // The box header, the formatted text, a blank line and "[answered 1]" go to stderr, while stdout
  // shows exit procedure 2 running before exit procedure 1.
  std::regex box("\\[Application Error\\]\nException EConvertError in\nmodule " + ProgramName() +
                 " at [0-9A-F]{4}:[0-9A-F]{4}\\.\n'abc' is not a valid integer value\\.\n\n\\[answered 1\\]\n");
  EXPECT_TRUE(std::regex_match(run.err, box)) << run.err;
  EXPECT_EQ(run.out, "exit procedure 2 ran\nexit procedure 1 ran\n");
}

#ifdef APPLICATION_ERROR_STATIC_PROGRAM
// Without a dynamic loader the address comes from the program's own image:
// the raising function's place in it (or its cold part's, where the compiler
// moved the throw), as the linker's symbol table tells.
TEST(ApplicationError, AStaticallyLinkedProgramReportsTheAddressToo) {
  ProgramRun run = RunHelper("convert", APPLICATION_ERROR_STATIC_PROGRAM);
  EXPECT_EQ(run.exit_code, 1);
  std::smatch at;
  ASSERT_TRUE(std::regex_search(run.err, at, std::regex(" at ([0-9A-F]{4}):([0-9A-F]{4})\\.\n"))) << run.err;
  // The two hex fields are joined back into one offset, as segment << 16 | offset.
  uintptr_t reported = std::stoul(at[1].str(), nullptr, 16) << 16 | std::stoul(at[2].str(), nullptr, 16);
  std::string symbols = testing::TempDir() + "app_error_symbols_" + std::to_string(getpid());
  std::string command = std::string("nm -C --defined-only ") + APPLICATION_ERROR_STATIC_PROGRAM + " >" + symbols;
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string table = Slurp(symbols);
  std::remove(symbols.c_str());
  std::smatch header;
  // __ehdr_start is the address of the image's ELF header. Subtracting it turns symbol addresses
  // into offsets within the image.
  ASSERT_TRUE(std::regex_search(table, header, std::regex("([0-9a-f]+) [A-Za-z] __ehdr_start\n")));
  uintptr_t image = std::stoul(header[1].str(), nullptr, 16);
  std::regex body("([0-9a-f]+) t \\(anonymous namespace\\)::Body\\(\\)( \\[clone \\.cold\\])?\n");
  bool inside = false;
  // Body and its optional cold clone are both checked, and the address only has to fall inside one
  // of them.
  for (std::sregex_iterator it(table.begin(), table.end(), body), end; it != end; ++it) {
    uintptr_t function = std::stoul((*it)[1].str(), nullptr, 16) - image;
    inside = inside || (reported >= function && reported < function + 256);
  }
  EXPECT_TRUE(inside) << "reported " << std::hex << reported << ", not inside Body:\n" << table;
}
#endif

TEST(ApplicationError, MessageEndingInAPeriodGetsNoSecondOne) {
  ProgramRun run = RunHelper("period");
  EXPECT_EQ(run.exit_code, 1);
  // "Disk full." already ends in a period, so it is followed directly by the blank line.
  EXPECT_NE(run.err.find("\nDisk full.\n\n"), std::string::npos) << run.err;
}

TEST(ApplicationError, LibraryExceptionsAreReportedToo) {
  ProgramRun run = RunHelper("std");
  EXPECT_EQ(run.exit_code, 1);
  // A std::runtime_error is reported under its own class name, and the exit procedures still run.
  EXPECT_NE(run.err.find("Exception std::runtime_error in\nmodule " + ProgramName()), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("exit procedure 1 ran"), std::string::npos);
}

TEST(ApplicationError, NormalEndRunsExitProceduresAndKeepsCode0) {
  ProgramRun run = RunHelper("ok");
  EXPECT_EQ(run.exit_code, 0);
  // A normal end writes nothing to stderr.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "exit procedure 2 ran\nexit procedure 1 ran\n");
}
