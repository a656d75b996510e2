#pragma once
// The end of a program through an exception that no code caught: the
// "Application Error" box naming the exception, the module and the address
// that raised it, then exit code 1 with the exit procedures run.
#include <cstdint>
#include <string>
#include <string_view>

struct CodeLocation {
  std::string module;  // file name of the module, as its DOS path ends
  uint16_t segment = 0;
  uint16_t offset = 0;
};

// Where code lies: the module holding it, and its place relative to the
// module's load address, split into 64 KiB segments (segment:offset read
// together is the address a symbol lookup in the module file expects).
CodeLocation LocateCode(const void* address);

// "Exception %s in\nmodule %s at %p.\n%s%s\n": the class name (at most 31
// characters), the module, SSSS:OOOO, the message and "." when the message is
// not empty and has no period at its end.
std::string ApplicationErrorText(std::string_view class_name, const CodeLocation& where,
                                 std::string_view message);

// Runs the program's body. An exception leaving it is shown in the
// Application Error box and the result is 1; the exit procedures run either way.
int RunProgram(int (*body)());
