#pragma once
// `extract FILE [-d DIR] [--overwrite|--skip-existing] [--no-directories]
// [--no-dates] [--no-attributes]`: unpacks a self-extractor (or any file with
// the string-1 slot and an archive behind it) with the stub's own extraction
// run, without a window.
#include "tools/vorpa_build/command.h"

ExitCode RunExtract(std::span<char* const> args);
