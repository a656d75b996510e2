/*
 * Parses and answers --help before the operand count is checked, so --help works even with
 * operands missing. The body runs only when the count lies within [min_operands, max_operands].
 */
#include "tools/vorpa_build/command_runner.h"

#include <exception>
#include <iostream>
#include <string>

ExitCode RunCommand(const CommandSpec& spec, std::span<char* const> args,
                    const std::function<ExitCode(const CommandArgs&)>& body) {
  try {
    const CommandArgs parsed = ParseCommandArgs(args, spec.value_options);
    if (parsed.help) {
      std::cout << spec.help;
      return kExitSuccess;
    }
    if (parsed.operands.size() < spec.min_operands) throw UsageError("missing operands");
    if (parsed.operands.size() > spec.max_operands) throw UsageError("too many operands");
    return body(parsed);
  } catch (const UsageError& e) {
    ReportError(spec.name, std::string(e.what()) + " (see vorpa-build " + std::string(spec.name) + " --help)");
    return kExitUsage;
  } catch (const std::exception& e) {
    ReportError(spec.name, e.what());
    return kExitFailure;
  }
}
