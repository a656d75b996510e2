/*
 * Sorts the arguments in one pass into operands, flags, valued options and the help request,
 * checking every option name against the given lists. An unknown name, a value given to a flag, or
 * a valued option with nothing after it throws UsageError.
 */
#include "console/command_args.h"

#include <algorithm>

namespace {

bool Listed(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool CommandArgs::Has(std::string_view flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

const std::string* CommandArgs::Option(std::string_view option) const {
  // Searched from the end, so a repeated option yields its last value: "-o a -o b" gives "b".
  for (auto it = options.rbegin(); it != options.rend(); ++it)
    if (it->first == option) return &it->second;
  return nullptr;
}

CommandArgs ParseCommandArgs(std::span<char* const> args, const OptionNames& names) {
  CommandArgs parsed;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A lone "-", any argument not starting with '-', and everything after "--" are operands.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.emplace_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else {
      const size_t equals = arg.find('=');
      // The name keeps its dashes, so "--out=x" is looked up as "--out".
      const std::string name(arg.substr(0, equals));
      if (Listed(names.flags, name)) {
        if (equals != std::string_view::npos) throw UsageError("option " + name + " takes no value");
        // A repeated flag is recorded once.
        if (!parsed.Has(name)) parsed.flags.push_back(name);
      } else if (!Listed(names.with_value, name)) {
        throw UsageError("unknown option " + name);
      } else if (equals != std::string_view::npos) {
        parsed.options.emplace_back(name, arg.substr(equals + 1));
      } else if (i + 1 < args.size()) {
        // The next argument is taken as the value even when it begins with '-'.
        parsed.options.emplace_back(name, args[++i]);
      } else {
        throw UsageError("option " + name + " needs a value");
      }
    }
  }
  return parsed;
}
