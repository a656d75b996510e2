#pragma once
// The stub's console mode: `[-d DIR] [--overwrite|--skip-existing]
// [--no-directories] [--no-dates] [--no-attributes]`, `--list`, `--test`,
// `--help`, on the stub's own archive.
#include <span>
#include <string_view>

// `program` is the stub as it was started (argv[0]); `args` follow it.
// `no_display` is why the dialog could not start, told to the user before
// anything else; empty when arguments chose the console.
int RunStubConsole(const char* program, std::span<char* const> args, std::string_view no_display);
