/*
 * Writes the reverse of what ParseArchive reads: a begin tag, then per entry the name and five
 * values in ArchiveEntry's field order, then an end tag. An empty list gives just the two tags.
 */
#include "tools/vorpa_build/directory_writer.h"

#include "archive/value_writer.h"


std::string DirectoryBytes(std::span<const ArchiveEntry> entries) {
  std::string out(1, static_cast<char>(vaList));
  for (const ArchiveEntry& e : entries) {
    AppendString(out, e.name);
    AppendInteger(out, e.size);
    AppendInteger(out, e.compressed_size);
    AppendInteger(out, e.data_offset);
    AppendInteger(out, e.attributes);
    AppendExtended(out, e.timestamp);
  }
  out += static_cast<char>(vaNull);
  return out;
}
