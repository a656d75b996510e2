#pragma once
// What every command of vorpa-build and the stub's console mode does around
// its work: parse its arguments, answer --help, check the operand count, and
// turn failures into messages on standard error and exit codes.
#include <functional>
#include <span>
#include <string_view>

#include "console/command_args.h"

enum ExitCode : int { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

struct CommandSpec {
  std::string_view name;  // empty for a program that is one command (the stub)
  std::string_view help;  // the full --help text
  OptionNames options;
  size_t min_operands;
  size_t max_operands;  // SIZE_MAX: no limit
};

// `body` may throw UsageError (exit code 2) or any std::exception (exit code 1).
ExitCode RunCommand(const CommandSpec& spec, std::span<char* const> args,
                    const std::function<ExitCode(const CommandArgs&)>& body);

// Messages begin with the program's name; each program's main sets it.
void SetProgramName(std::string_view name);
std::string_view ProgramName();

// Writes "<program>: <what>: <detail>" to standard error ("<program>: <detail>"
// when `what` is empty).
void ReportError(std::string_view what, std::string_view detail);
