#include "tools/vorpa_build/archive_entry.h"

#include "archive/entry_line.h"
#include "archive/entry_name_check.h"
#include "archive/timestamp_check.h"
#include "platform/dos/dos_names.h"

std::optional<std::string> UnreadableEntryProblem(const ArchiveEntry& entry) {
  // The line's length does not depend on the decimal separator: it is one character.
  const std::string line = EntryLine(ShortString(entry.name), entry.size, entry.compressed_size,
                                     static_cast<int16_t>(entry.attributes & 0xFFFF),
                                     static_cast<double>(entry.timestamp), entry.data_offset);
  // Extraction hands each file over as a path of at most 79 characters, its
  // target the root of a drive ("T:\"): a longer name is never written.
  if (entry.name.size() > kLongestDosName)
    return "its entry name is " + std::to_string(entry.name.size()) + " characters long; the stub extracts at most " +
           std::to_string(kLongestDosName);
  if (entry.name.size() > ShortString::kMaxLength || line.size() > ShortString::kMaxLength)
    return "its entry line would be " + std::to_string(line.size()) + " characters, over the 255 the stub holds";
  if (!IsSafeEntryName(ShortString(entry.name)))
    return "the stub refuses this name (a \".\", \"..\" or empty part, a ':', one of * ? < > | \" or a control "
           "character)";
  if (!IsStorableTimestamp(static_cast<double>(entry.timestamp)))
    return "its time stamp is no date before the year 10000";
  return std::nullopt;
}
