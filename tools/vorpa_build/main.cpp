// vorpa-build: the companion tool. The first argument names a command; each
// command lives in its own file and is listed here.
#include <csignal>
#include <cstdio>
#include <string>

#include "console/command_runner.h"
#include "tools/vorpa_build/commands.h"

namespace {

struct Command {
  std::string_view name;
  std::string_view synopsis;
  std::string_view summary;
  ExitCode (*run)(std::span<char* const> args);
};

constexpr Command kCommands[] = {
    {"create", "[--best] OUT INPUT...", "make the self-extractor OUT from files and directories", RunCreate},
    {"list", "FILE", "show the archive directory of a self-extractor", RunList},
    {"test", "FILE", "check that a self-extractor would extract, keeping nothing", RunTest},
    {"extract", "FILE [-d DIR]", "unpack a self-extractor FILE into DIR (default .)", RunExtract},
    {"encode", "[--best] [IN [OUT]]", "compress IN into a bare stream OUT", RunEncode},
    {"decode", "[IN [OUT]]", "decompress a bare stream IN into OUT", RunDecode},
};

void PrintUsage(std::FILE* out) {
  std::fputs("usage: vorpa-build COMMAND [ARGS]\n\ncommands:\n", out);
  for (const Command& c : kCommands) {
    const std::string head = std::string(c.name) + " " + std::string(c.synopsis);
    std::fprintf(out, "  %-22s%.*s\n", head.c_str(), static_cast<int>(c.summary.size()), c.summary.data());
  }
  std::fputs("\n\"vorpa-build COMMAND --help\" describes each command in full.\n"
             "exit status: 0 success, 1 failure, 2 wrong usage\n",
             out);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) then fails the write, which each command
  // reports, instead of killing the tool with a file cut short.
  std::signal(SIGXFSZ, SIG_IGN);
  SetProgramName("vorpa-build");
  if (argc < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return kExitSuccess;
  }
  for (const Command& c : kCommands) {
    if (c.name == name) return c.run(std::span<char* const>(argv + 2, argv + argc));
  }
  ReportError(name, "unknown command");
  PrintUsage(stderr);
  return kExitUsage;
}
