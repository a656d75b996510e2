#pragma once
// `encode [IN [OUT]]` and `decode [IN [OUT]]`: a file to a bare compressed
// stream and back, standard input and output where names are missing.
#include "tools/vorpa_build/command.h"

ExitCode RunEncode(std::span<char* const> args);
ExitCode RunDecode(std::span<char* const> args);
