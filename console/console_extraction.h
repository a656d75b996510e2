#pragma once
// Extracting the module's archive on the terminal: into -d DIR, or, without
// it, into a directory asked for on the terminal (the current one by default)
// after a confirmation. Without -d and without a terminal nothing is written.
// 0 when every entry was handled, 1 after a failure or a cancel, 2 when there
// is no -d and no terminal to ask; Ctrl-C or SIGTERM end the program by that
// signal once the entry under way is gone.
#include "console/command_runner.h"
#include "console/extract_options.h"

ExitCode ExtractOnConsole(const ExtractOptions& options);
