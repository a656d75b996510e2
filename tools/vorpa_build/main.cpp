// vorpa-build: the companion tool. The first argument names a command; each
// command lives in its own file and is listed here.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/vorpa_build/archive_commands.h"
#include "tools/vorpa_build/command.h"
#include "tools/vorpa_build/extract_command.h"
#include "tools/vorpa_build/raw_stream_commands.h"

namespace {

constexpr Command kCommands[] = {
    {"encode", "[IN [OUT]]", "compress IN into a bare stream OUT", RunEncode},
    {"decode", "[IN [OUT]]", "decompress a bare stream IN into OUT", RunDecode},
    {"create", "OUT INPUT...", "make the self-extractor OUT from files and directories", RunCreate},
    {"list", "FILE", "show the archive directory of a self-extractor", RunList},
    {"test", "FILE", "decode every entry of a self-extractor and check it", RunTest},
    {"extract", "FILE [-d DIR]", "unpack a self-extractor FILE into DIR (default .)", RunExtract},
};

void PrintUsage(std::ostream& out) {
  out << "usage: vorpa-build COMMAND [ARGS]\n\ncommands:\n";
  for (const Command& c : kCommands) {
    const std::string head = std::string(c.name) + " " + std::string(c.synopsis);
    out << "  " << head << std::string(head.size() < 22 ? 22 - head.size() : 1, ' ') << c.summary << "\n";
  }
  out << "\nextract options: --overwrite or --skip-existing (without either, existing files are\n"
         "asked about on a terminal and kept otherwise), --no-directories, --no-dates,\n"
         "--no-attributes. Paths in its messages show FILE's directory as drive S: and DIR as T:.\n";
  out << "\nIN and OUT default to standard input and output; \"-\" names them too.\n"
         "exit status: 0 success, 1 failure, 2 wrong usage\n";
  out << "\"vorpa-build create|list|test --help\" describes those commands in full.\n";
}

}  // namespace

void ReportError(std::string_view what, std::string_view detail) {
  std::cerr << "vorpa-build: " << what << ": " << detail << "\n";
}

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) then fails the write, which each command
  // reports, instead of killing the tool with a file cut short.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc < 2) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(std::cout);
    return kExitSuccess;
  }
  for (const Command& c : kCommands) {
    if (c.name == name) return c.run(std::span<char* const>(argv + 2, argv + argc));
  }
  ReportError(name, "unknown command");
  PrintUsage(std::cerr);
  return kExitUsage;
}
