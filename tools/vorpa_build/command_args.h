#pragma once
// A command's arguments: "--help", options that take a value ("--stub PATH"
// or "--stub=PATH"), and the rest in order; "--" ends the options.
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandArgs {
  bool help = false;
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::string> operands;
};

// Throws UsageError for an unknown option or a missing value.
CommandArgs ParseCommandArgs(std::span<char* const> args, std::span<const std::string_view> value_options);
