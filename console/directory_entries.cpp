/*
 * Reads the archive directory into the runtime's string list, one tab-separated line per entry,
 * and copies each line's fields into a DirectoryEntry. EntryLines brackets the list, so it is set
 * up before the read and emptied on every return.
 */
#include "console/directory_entries.h"

#include "archive/entry_line.h"
#include "archive/read_archive_directory.h"
#include "archive/string_list.h"
#include "platform/runtime/float_text.h"
#include "platform/runtime/int_text.h"

namespace {

// The string list is the run's; it is emptied again on every way out.
class EntryLines {
 public:
  EntryLines() { StrInitStrings(); }
  ~EntryLines() { StrEndStrings(); }
  EntryLines(const EntryLines&) = delete;
  EntryLines& operator=(const EntryLines&) = delete;
};

DirectoryEntry EntryOfLine(const ShortString& line) {
  const auto field = [&](int16_t item) { return GetItem(line, "\t", item); };
  DirectoryEntry entry;
  entry.name = field(1).str();
  entry.size = StrToInt(field(2).view());
  entry.compressed_size = StrToInt(field(3).view());
  entry.attributes = static_cast<int16_t>(StrToInt(field(4).view()) & 0xFFFF);
  entry.timestamp = StrToFloat(field(5).view());
  return entry;
}

}  // namespace

std::optional<std::vector<DirectoryEntry>> ReadDirectoryEntries() {
  EntryLines lines;
  if (!ReadArchiveDirectory()) return std::nullopt;
  std::vector<DirectoryEntry> entries;
  entries.reserve(static_cast<size_t>(StrGetCount()));
  // Every line is copied out here, before the EntryLines destructor empties the list.
  for (int32_t i = 0; i < StrGetCount(); ++i) entries.push_back(EntryOfLine(StrGetItem(static_cast<int16_t>(i))));
  return entries;
}
