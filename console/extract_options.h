#pragma once
// The options of a console extraction, shared by `vorpa-build extract` and the
// stub's console mode: -d DIR, --overwrite or --skip-existing,
// --no-directories, --no-dates, --no-attributes.
#include <optional>
#include <string>
#include <string_view>

#include "console/command_args.h"
#include "console/terminal_message_box.h"

struct ExtractOptions {
  std::optional<std::string> directory;  // -d; empty: ask on the terminal
  ExistingFilePolicy existing = ExistingFilePolicy::kAsk;
  bool use_directories = true;
  bool restore_dates = true;
  bool restore_attributes = true;
};

OptionNames ExtractOptionNames();

// Throws UsageError for --overwrite together with --skip-existing.
ExtractOptions ExtractOptionsOf(const CommandArgs& args);

// The options' lines for a --help text.
extern const std::string_view kExtractOptionsHelp;
