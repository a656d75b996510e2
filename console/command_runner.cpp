/*
 * Wraps each command's work. RunCommand parses the arguments against the spec's option names, then
 * either answers --help or checks the operand count and calls the body. It maps UsageError, the
 * runtime's Exception and std::exception to a message through ReportError and to an exit code.
 * Every message starts with the name held by Program().
 */
#include "console/command_runner.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/runtime/exceptions.h"

namespace {

// A function-local static, so the name is ready whenever the first message is written; it holds
// only a view, so the string given to SetProgramName must outlive every message.
std::string_view& Program() {
  static std::string_view name = "vorpa";
  return name;
}

std::string HelpHint(const CommandSpec& spec) {
  std::string command(ProgramName());
  if (!spec.name.empty()) command += " " + std::string(spec.name);
  return " (see " + command + " --help)";
}

}  // namespace

void SetProgramName(std::string_view name) { Program() = name; }
std::string_view ProgramName() { return Program(); }

void ReportError(std::string_view what, std::string_view detail) {
  const std::string_view program = ProgramName();
  if (what.empty()) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(detail.size()), detail.data());
  } else {
    std::fprintf(stderr, "%.*s: %.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(what.size()), what.data(), static_cast<int>(detail.size()), detail.data());
  }
}

ExitCode RunCommand(const CommandSpec& spec, std::span<char* const> args,
                    const std::function<ExitCode(const CommandArgs&)>& body) {
  try {
    const CommandArgs parsed = ParseCommandArgs(args, spec.options);
    if (parsed.help) {
      std::fwrite(spec.help.data(), 1, spec.help.size(), stdout);
      return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailure;
    }
    if (parsed.operands.size() < spec.min_operands) throw UsageError("missing operands");
    if (parsed.operands.size() > spec.max_operands) throw UsageError("too many operands");
    return body(parsed);
  } catch (const UsageError& e) {
    ReportError(spec.name, e.what() + HelpHint(spec));
    return kExitUsage;
  } catch (const Exception& e) {
    // The runtime's exceptions name their class, as the Application Error box does.
    ReportError(spec.name, std::string(e.ClassName()) + ": " + e.Message());
    return kExitFailure;
  } catch (const std::exception& e) {
    ReportError(spec.name, e.what());
    return kExitFailure;
  }
}
