#pragma once
// Testing the module's archive: a real extraction run, with every check a run
// makes, into a private scratch directory that is removed afterwards. The
// writes of each entry go over its first block again and again, so a test
// needs little disk however large the archive. 0 when an extraction would
// succeed, 1 when it would stop; Ctrl-C or SIGTERM end the program by that
// signal once the scratch directory is gone.
#include <string>

#include "console/command_runner.h"

ExitCode TestArchive(const std::string& shown_name);
