/*
 * Prints the archive directory as a fixed-width table. ReadDirectoryEntries supplies the entries;
 * each line formats sizes, the saved ratio, the timestamp as a civil date, the attribute letters
 * and the name converted from ANSI to UTF-8, while running totals feed the last line. The exit
 * code also reports whether standard output took everything.
 */
#include "console/archive_listing.h"

#include <cstdio>
#include <string>

#include "console/date_time_value.h"
#include "console/directory_entries.h"
#include "console/terminal_message_box.h"
#include "platform/dos/dos_attributes.h"
#include "platform/runtime/charset.h"

namespace {

// Space saved, in whole per cent (truncated); negative when the data grew.
std::string Ratio(int64_t size, int64_t compressed) {
  // Integer division truncates toward zero: 1000 bytes stored in 250 give 75%, in 1100 give -10%,
  // and a size of 3 stored in 2 gives 33%; a zero size shows 0% to avoid dividing by zero.
  return std::to_string(size > 0 ? (size - compressed) * 100 / size : 0) + "%";
}

std::string DateAndTime(double timestamp) {
  const auto civil = CivilOfDateTimeValue(timestamp);
  // Dashes of the same 19-character width keep the columns aligned when the timestamp has no civil
  // date.
  if (!civil) return "---------- --------";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil->year, civil->month, civil->day, civil->hour,
                civil->minute, civil->second);
  return text;
}

std::string AttributeLetters(int16_t attributes) {
  std::string letters = "----";
  // The bits are in the same order as the letters "RHSA", so letter i marks bits[i].
  const uint8_t bits[] = {faReadOnly, faHidden, faSysFile, faArchive};
  for (size_t i = 0; i < 4; ++i)
    if (attributes & bits[i]) letters[i] = "RHSA"[i];
  return letters;
}

}  // namespace

ExitCode ListArchive() {
  TerminalMessageBox boxes(ExistingFilePolicy::kSkip, false);
  const auto entries = ReadDirectoryEntries();
  if (!entries) return kExitFailure;
  std::printf("%10s  %10s  %5s  %-19s  %4s  %s\n", "Length", "Compressed", "Saved", "Date       Time", "Attr", "Name");
  std::printf("----------  ----------  -----  -------------------  ----  ----\n");
  int64_t size = 0, compressed = 0;
  for (const DirectoryEntry& e : *entries) {
    std::printf("%10d  %10d  %5s  %s  %s  %s\n", e.size, e.compressed_size, Ratio(e.size, e.compressed_size).c_str(),
                DateAndTime(e.timestamp).c_str(), AttributeLetters(e.attributes).c_str(),
                ConvertText(e.name, Charset::Ansi, Charset::Utf8).c_str());
    size += e.size;
    compressed += e.compressed_size;
  }
  std::printf("----------  ----------  -----                             ----\n");
  // Totals are kept in 64 bits and cast to long long to match %lld.
  std::printf("%10lld  %10lld  %5s                             %zu %s\n", static_cast<long long>(size),
              static_cast<long long>(compressed), Ratio(size, compressed).c_str(), entries->size(),
              entries->size() == 1 ? "file" : "files");
  // Output goes out buffered, so a write that fails only at the flush still turns into a failure
  // exit code.
  return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailure;
}
