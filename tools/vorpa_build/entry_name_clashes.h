#pragma once
// Entry names the stub could not extract side by side. DOS ignores case, so
// two names equal but for case would land on one file, and a file named as a
// folder of another entry ("x" and "X\y", possibly from two inputs) leaves no
// room for that folder or that file.
#include <vector>

#include "tools/vorpa_build/input_tree.h"

// Throws std::runtime_error naming both host files at the first clash.
void RefuseClashingNames(const std::vector<InputFile>& files);
