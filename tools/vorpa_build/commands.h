#pragma once
// vorpa-build's commands, each run with the arguments after its name.
#include <span>

#include "console/command_runner.h"

ExitCode RunEncode(std::span<char* const> args);
ExitCode RunDecode(std::span<char* const> args);
ExitCode RunCreate(std::span<char* const> args);
ExitCode RunList(std::span<char* const> args);
ExitCode RunTest(std::span<char* const> args);
ExitCode RunExtract(std::span<char* const> args);
