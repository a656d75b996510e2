/*
 * Runs the stub's console mode. It sets the program name from argv[0] and tells the user why no
 * dialog was shown. It then hands the arguments to RunCommand with the extraction options plus
 * --list and --test, and the body picks listing, testing or extraction. RunCommand answers --help
 * and reports usage errors around the body.
 */
#include "console/stub_console.h"

#include <cstdio>
#include <string>

#include "console/archive_listing.h"
#include "console/archive_test.h"
#include "console/command_runner.h"
#include "console/console_extraction.h"
#include "console/extract_options.h"
#include "resources/install_resources.h"

namespace {

std::string Help(std::string_view name) {
  const std::string n(name);
  return "usage: " + n +
         " [-d DIR] [--overwrite|--skip-existing] [--no-directories] [--no-dates] [--no-attributes]\n"
         "       " + n + " --list | --test | --help\n"
         "\n"
         "A self-extracting archive. Started without arguments where a display can be\n"
         "opened, it shows its dialog. Given arguments, or where no display can be\n"
         "opened (over ssh, on a server, in a container), it works on the terminal: it\n"
         "extracts into DIR, or asks where to extract (the current directory by default)\n"
         "and confirms before writing. Without -d and without a terminal to ask, it\n"
         "writes nothing. Ctrl-C stops it; the file being written is removed.\n"
         "\n"
         "  --list            show the files of the archive\n"
         "  --test            decode every file as an extraction would, keeping nothing\n" +
         std::string(kExtractOptionsHelp) +
         "\n"
         "exit status: 0 every file extracted (listed, sound), 1 a failure or a cancel,\n"
         "2 wrong usage\n";
}

// With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept;
// "/opt/x/setup" gives "setup". The view points into argv[0].
std::string_view BaseName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

int RunStubConsole(const char* program, std::span<char* const> args, std::string_view no_display) {
  SetProgramName(BaseName(program));
  InstallResources();
  if (!no_display.empty())
    std::fprintf(stderr, "%s: no display (%.*s): working on the terminal; %s --help lists the options.\n",
                 std::string(ProgramName()).c_str(), static_cast<int>(no_display.size()), no_display.data(),
                 std::string(ProgramName()).c_str());
  OptionNames names = ExtractOptionNames();
  names.flags.insert(names.flags.end(), {"--list", "--test"});
  const std::string help = Help(ProgramName());
  // An empty command name makes messages read "<program>: <detail>", and 0 operands at both ends
  // turns any operand into a usage error.
  return RunCommand({"", help, names, 0, 0}, args, [&](const CommandArgs& parsed) {
    const bool list = parsed.Has("--list"), test = parsed.Has("--test");
    // Counts the flags and options other than --list and --test: "--list -d x" counts 1 and fails,
    // while "--list --test" counts 0 but fails on list == test.
    const size_t extraction_options = parsed.flags.size() + parsed.options.size() - (list ? 1 : 0) - (test ? 1 : 0);
    if ((list || test) && (list == test || extraction_options > 0))
      throw UsageError("--list and --test go alone");
    if (list) return ListArchive();
    if (test) return TestArchive(program);
    return ExtractOnConsole(ExtractOptionsOf(parsed));
  });
}
