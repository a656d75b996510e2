// vorpa-build list, test and extract: the stub's own console code, run on the
// self-extractor FILE as if it were the running stub.
#include <string>

#include "console/archive_listing.h"
#include "console/archive_test.h"
#include "console/console_extraction.h"
#include "console/extract_options.h"
#include "tools/vorpa_build/commands.h"
#include "tools/vorpa_build/module_file.h"

namespace {

constexpr std::string_view kListHelp =
    "usage: vorpa-build list FILE\n"
    "\n"
    "Reads the archive directory of the self-extractor FILE with the stub's own\n"
    "reader and shows it in its stored order: size, compressed size, space saved,\n"
    "modification date and time, attributes (R read-only, H hidden, S system,\n"
    "A archive) and name, then a total line.\n"
    "\n"
    "exit status: 0 listed, 1 not a readable self-extractor, 2 wrong usage\n";

constexpr std::string_view kTestHelp =
    "usage: vorpa-build test FILE\n"
    "\n"
    "Runs the stub's extraction of the self-extractor FILE with every check a real\n"
    "run makes (names, paths, the directory, each entry's data and size, making\n"
    "its folders and files) into a scratch directory that is removed afterwards,\n"
    "so FILE passes exactly when its stub would extract it. A failure is reported\n"
    "as the stub reports it, and the test stops there as an extraction would.\n"
    "\n"
    "exit status: 0 an extraction would succeed, 1 it would fail or FILE is not a\n"
    "readable self-extractor, 2 wrong usage\n";

// This is a std::string rather than a constexpr view because it is concatenated with
// kExtractOptionsHelp at run time.
const std::string kExtractHelp = std::string(
    "usage: vorpa-build extract FILE [-d DIR] [--overwrite|--skip-existing] [--no-directories]\n"
    "                          [--no-dates] [--no-attributes]\n"
    "\n"
    "Unpacks the self-extractor FILE into DIR (default: the current directory) with\n"
    "the stub's own extraction run, as the stub's console mode does: the same\n"
    "messages, a progress line on a terminal, the \"File Exists\" question asked on\n"
    "the terminal. Ctrl-C or SIGTERM stop it and remove the file being written.\n"
    "\n") + std::string(kExtractOptionsHelp) +
    "\n"
    "exit status: 0 every entry handled, 1 a failure or a cancel, 2 wrong usage\n";

}  // namespace

ExitCode RunList(std::span<char* const> args) {
  return RunCommand({"list", kListHelp, {}, 1, 1}, args, [](const CommandArgs& parsed) {
    // module must stay alive while ListArchive runs, because its constructor makes FILE the
    // module's file and string 1. Its destructor undoes both when the lambda returns.
    const ModuleFile module(parsed.operands[0]);
    return ListArchive();
  });
}

ExitCode RunTest(std::span<char* const> args) {
  return RunCommand({"test", kTestHelp, {}, 1, 1}, args, [](const CommandArgs& parsed) {
    const ModuleFile module(parsed.operands[0]);
    // TestArchive reads FILE through the module set up above and is also given the path itself.
    return TestArchive(parsed.operands[0]);
  });
}

ExitCode RunExtract(std::span<char* const> args) {
  return RunCommand({"extract", kExtractHelp, ExtractOptionNames(), 1, 1}, args, [](const CommandArgs& parsed) {
    ExtractOptions options = ExtractOptionsOf(parsed);
    // The current directory is used only when no -d was given.
    if (!options.directory) options.directory = ".";
    // The module is set up only after the options have been read, so a failure in ExtractOptionsOf
    // leaves nothing registered.
    const ModuleFile module(parsed.operands[0]);
    return ExtractOnConsole(options);
  });
}
