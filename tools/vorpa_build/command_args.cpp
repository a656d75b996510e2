/*
 * Walks the arguments once, left to right. Anything after "--", a lone "-" or anything not
 * starting with '-' is an operand, kept in order. "--help" or "-h" sets the flag. Every other dash
 * argument must be named in value_options and takes a value.
 */
#include "tools/vorpa_build/command_args.h"

#include <algorithm>

CommandArgs ParseCommandArgs(std::span<char* const> args, std::span<const std::string_view> value_options) {
  CommandArgs parsed;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.emplace_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else {
      const size_t equals = arg.find('=');
      const std::string_view name = arg.substr(0, equals);
      if (std::find(value_options.begin(), value_options.end(), name) == value_options.end())
        throw UsageError("unknown option " + std::string(name));
      // The name is the part before '=', so "--stub=x" is looked up as "--stub". Without '=', the
      // next argument is consumed even if it starts with '-'. A repeated option keeps its last
      // value.
      if (equals != std::string_view::npos) {
        parsed.options[std::string(name)] = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        parsed.options[std::string(name)] = args[++i];
      } else {
        throw UsageError("option " + std::string(name) + " needs a value");
      }
    }
  }
  return parsed;
}
