/*
 * Maps the parsed arguments of a console extraction onto ExtractOptions. ExtractOptionNames tells
 * the parser which names exist, and only -d takes a value. ExtractOptionsOf checks the
 * combinations and fills the struct, whose defaults ask about existing files and restore folders,
 * dates and attributes.
 */
#include "console/extract_options.h"

const std::string_view kExtractOptionsHelp =
    "  -d DIR            extract into DIR, made when missing\n"
    "  --overwrite       replace existing files without asking\n"
    "  --skip-existing   keep existing files without asking (without either option,\n"
    "                    each existing file is asked about on a terminal, and kept\n"
    "                    when there is no terminal to ask)\n"
    "  --no-directories  put every file directly into DIR, without the archive's folders\n"
    "  --no-dates        leave the files' dates as their writing makes them\n"
    "  --no-attributes   leave out the stored read-only, hidden, system and archive bits\n";

OptionNames ExtractOptionNames() {
  return {{"-d"}, {"--overwrite", "--skip-existing", "--no-directories", "--no-dates", "--no-attributes"}};
}

ExtractOptions ExtractOptionsOf(const CommandArgs& args) {
  // Checked before anything is set, so the pair fails whatever else is given, rather than the
  // later assignment to kSkip quietly winning.
  if (args.Has("--overwrite") && args.Has("--skip-existing"))
    throw UsageError("--overwrite and --skip-existing exclude each other");
  ExtractOptions options;
  if (const std::string* directory = args.Option("-d")) {
    // An empty DIR is a slip (an unset variable), not a directory to make.
    if (directory->empty()) throw UsageError("option -d needs a value");
    options.directory = *directory;
  }
  if (args.Has("--overwrite")) options.existing = ExistingFilePolicy::kOverwrite;
  if (args.Has("--skip-existing")) options.existing = ExistingFilePolicy::kSkip;
  // Each --no-* flag turns one default off; without any of them, all three stay true.
  options.use_directories = !args.Has("--no-directories");
  options.restore_dates = !args.Has("--no-dates");
  options.restore_attributes = !args.Has("--no-attributes");
  return options;
}
