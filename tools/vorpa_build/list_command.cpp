// vorpa-build list: the directory of a self-extractor, one line per entry and
// a total line.
#include <cstdio>
#include <string>

#include "platform/dos/dos_attributes.h"
#include "platform/runtime/charset.h"
#include "tools/vorpa_build/archive_commands.h"
#include "tools/vorpa_build/command_runner.h"
#include "tools/vorpa_build/date_time_value.h"
#include "tools/vorpa_build/directory_parser.h"
#include "tools/vorpa_build/mapped_file.h"

namespace {

constexpr std::string_view kHelp =
    "usage: vorpa-build list FILE\n"
    "\n"
    "Shows the archive directory of the self-extractor FILE in its stored order:\n"
    "size, compressed size, space saved, modification date and time, attributes\n"
    "(R read-only, H hidden, S system, A archive) and name, then a total line.\n"
    "\n"
    "exit status: 0 listed, 1 not a readable self-extractor, 2 wrong usage\n";

// Space saved, in whole per cent (truncated); negative when the data grew.
std::string Ratio(int64_t size, int64_t compressed) {
  // Truncating integer division: size 1000 and compressed 250 give "75%", compressed 1100 gives
  // "-10%", and size 3 with compressed 2 gives "33%". A size of 0 gives "0%" and avoids dividing
  // by zero.
  return std::to_string(size > 0 ? (size - compressed) * 100 / size : 0) + "%";
}

std::string DateAndTime(long double timestamp) {
  // An empty result means the value has no calendar date. The placeholder is 19 characters wide,
  // as wide as a real date and time, so the columns stay aligned.
  const auto civil = CivilOfDateTimeValue(static_cast<double>(timestamp));
  if (!civil) return "---------- --------";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil->year, civil->month, civil->day, civil->hour,
                civil->minute, civil->second);
  return text;
}

std::string AttributeLetters(int32_t attributes) {
  std::string letters = "----";
  // The order of the bits matches the letters "RHSA"; a bit that is not set leaves its '-'.
  const uint8_t bits[] = {faReadOnly, faHidden, faSysFile, faArchive};
  for (size_t i = 0; i < 4; ++i)
    if (attributes & bits[i]) letters[i] = "RHSA"[i];
  return letters;
}

ExitCode List(const CommandArgs& args) {
  // The mapping stays in place until List returns, so it covers every use of the parsed archive
  // below.
  const MappedFile file(args.operands[0]);
  const ParsedArchive archive = ParseArchive(file.bytes());
  std::printf("%10s  %10s  %5s  %-19s  %4s  %s\n", "Length", "Compressed", "Saved", "Date       Time", "Attr", "Name");
  std::printf("----------  ----------  -----  -------------------  ----  ----\n");
  // The totals are accumulated in int64_t and printed with %lld.
  int64_t size = 0, compressed = 0;
  for (const ArchiveEntry& e : archive.entries) {
    std::printf("%10d  %10d  %5s  %s  %s  %s\n", e.size, e.compressed_size, Ratio(e.size, e.compressed_size).c_str(),
                DateAndTime(e.timestamp).c_str(), AttributeLetters(e.attributes).c_str(),
                ConvertText(e.name, Charset::Ansi, Charset::Utf8).c_str());
    size += e.size;
    compressed += e.compressed_size;
  }
  std::printf("----------  ----------  -----                             ----\n");
  // The word is "file" only for exactly one entry; zero entries print "0 files".
  std::printf("%10lld  %10lld  %5s                             %zu %s\n", static_cast<long long>(size),
              static_cast<long long>(compressed), Ratio(size, compressed).c_str(), archive.entries.size(),
              archive.entries.size() == 1 ? "file" : "files");
  return kExitSuccess;
}

}  // namespace

// "list" takes no options and exactly one operand, FILE.
ExitCode RunList(std::span<char* const> args) { return RunCommand({"list", kHelp, {}, 1, 1}, args, List); }
