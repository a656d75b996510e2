#pragma once
// The one running module: its instance handle and its file. The file is the
// executable itself (/proc/self/exe) unless a test names another one.
#include <optional>
#include <string>

// The host path of the module's file.
std::string ModuleHostPath();

// Tests point the module at a file of their own (a built self-extractor);
// nullopt returns to the executable.
void SetModuleHostPath(std::optional<std::string> host_path);

// Gives the module's folder its drive letter at start, where the other drives
// reach it only by a path longer than DOS passes on, and takes the working
// directory through that drive: started in its own deep folder, the program
// begins there with a path DOS can take.
void GiveModuleFolderItsDrive();
