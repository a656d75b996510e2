#pragma once
// A command's arguments: "--help", options that take a value ("-d DIR",
// "--stub PATH" or "--stub=PATH"), options that stand alone ("--overwrite"),
// and the rest in order; "--" ends the options.
#include <map>
#include <set>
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
  std::set<std::string, std::less<>> flags;
  std::vector<std::string> operands;

  bool Has(std::string_view flag) const { return flags.find(flag) != flags.end(); }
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
