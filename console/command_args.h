#pragma once
// A command's arguments: "--help", options that take a value ("-d DIR",
// "--stub PATH" or "--stub=PATH"), options that stand alone ("--overwrite"),
// and the rest in order; "--" ends the options.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandArgs {
  bool help = false;
  std::vector<std::pair<std::string, std::string>> options;  // the last value given counts
  std::vector<std::string> flags;
  std::vector<std::string> operands;

  bool Has(std::string_view flag) const;
  // The value given for `option`, or null.
  const std::string* Option(std::string_view option) const;
};

struct OptionNames {
  std::vector<std::string_view> with_value;
  std::vector<std::string_view> flags;
};

// Throws UsageError for an unknown option, a missing value, or a value given
// to an option that takes none.
CommandArgs ParseCommandArgs(std::span<char* const> args, const OptionNames& names);
