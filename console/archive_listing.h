#pragma once
// The directory of the module's archive on standard output: one line per
// entry in stored order (size, compressed size, space saved, date and time,
// attributes, name) and a total line.
#include "console/command_runner.h"

ExitCode ListArchive();
