#pragma once
// One subcommand of vorpa-build: its name, its argument synopsis, one line of
// help, and the function that runs it with the arguments after the name.
#include <span>
#include <string_view>

enum ExitCode : int { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

struct Command {
  std::string_view name;
  std::string_view synopsis;
  std::string_view summary;
  ExitCode (*run)(std::span<char* const> args);
};

// Writes "vorpa-build: <what>: <detail>" to standard error.
void ReportError(std::string_view what, std::string_view detail);
