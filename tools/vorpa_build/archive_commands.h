#pragma once
// `create`, `list` and `test`: make a self-extractor from files and
// directories, show its directory, and check that every entry decodes.
#include "tools/vorpa_build/command.h"

ExitCode RunCreate(std::span<char* const> args);
ExitCode RunList(std::span<char* const> args);
ExitCode RunTest(std::span<char* const> args);
