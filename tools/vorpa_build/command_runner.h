#pragma once
// What every archive command does around its work: parse its arguments,
// answer --help, check the operand count, and turn failures into messages on
// standard error and exit codes (2 for wrong usage, 1 for everything else).
#include <functional>
#include <span>
#include <string_view>

#include "tools/vorpa_build/command.h"
#include "tools/vorpa_build/command_args.h"

struct CommandSpec {
  std::string_view name;
  std::string_view help;  // the full --help text
  std::span<const std::string_view> value_options;
  size_t min_operands;
  size_t max_operands;  // SIZE_MAX: no limit
};

// `body` may throw UsageError or any std::exception.
ExitCode RunCommand(const CommandSpec& spec, std::span<char* const> args,
                    const std::function<ExitCode(const CommandArgs&)>& body);
