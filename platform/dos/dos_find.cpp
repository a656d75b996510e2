/*
 * DosFindFirst splits the pattern at its last backslash, slash or colon and resolves the directory
 * part. It then gathers every matching entry at once into rec.pending. DosFindNext hands these out
 * one by one, and DosFindClose empties the list. ListDirectory looks up a plain name directly and
 * otherwise walks the directory's index. Consider takes each entry's attributes and applies the
 * mask. Because all matches are gathered at the first call, DosFindNext does not see later changes
 * to the directory.
 */
#include "platform/dos/dos_find.h"

#include <sys/stat.h>

#include <string>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/runtime/charset.h"

namespace {

// A recursive match in which '*' tries every run length, from empty to the rest of the name.
// Example: for "A*.TXT" against "AB.TXT", the 'A's match, then '*' skips 0 characters (".TXT"
// against "B.TXT" fails) and then 1 (".TXT" against ".TXT" matches).
bool MatchFrom(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    for (size_t skip = 0; skip <= name.size(); ++skip)
      if (MatchFrom(name.substr(skip), pattern.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  // '?' takes any one character but never matches an empty remainder; other characters compare
  // without case in the OEM set.
  bool same = pattern.front() == '?' ||
              SameNameIgnoringCase(name.substr(0, 1), pattern.substr(0, 1), Charset::Oem);
  return same && MatchFrom(name.substr(1), pattern.substr(1));
}

DosSearchEntry EntryOf(std::string_view oem_name, uint8_t attributes, const struct stat& st) {
  DosSearchEntry entry;
  entry.name = ConvertText(oem_name, Charset::Oem, Charset::Ansi);
  entry.attributes = attributes;
  entry.date_time = TimeToDosDateTime(st.st_mtime);
  // Sizes beyond 2 GiB are reported as INT32_MAX.
  entry.size = st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
  return entry;
}

// Whether a search with `mask` reports an entry of these attributes: hidden,
// system and directory entries only when the mask names them.
bool MaskTakes(uint8_t mask, uint8_t attributes) {
  const uint8_t hidden_kinds = faHidden | faSysFile | faDirectory;
  // Example: mask faHidden with a hidden directory (0x12) gives 0x12 & 0x16 & ~0x02 = 0x10, which
  // is not 0, so the directory is skipped.
  return (attributes & hidden_kinds & ~mask) == 0;
}

// One entry of the listed directory, if the search reports it. `own_status`
// is the entry's own status when the caller has it already.
void Consider(const ResolvedPath& dir, int dir_fd, const std::string& host_name, std::string_view dos_name,
              uint8_t mask, std::vector<DosSearchEntry>& entries, const struct stat* own_status = nullptr) {
  struct stat st;
  const std::string host_path = dir.host + "/" + host_name;
  // When the directory's entries_link_free is set, links are not followed and so yield no
  // attributes.
  const bool follow_link = !dir.entries_link_free;
  std::optional<uint8_t> attributes;
  // The status already held is reused unless it is a link that must be followed, which needs a
  // fresh fstatat through the link.
  if (own_status && !(follow_link && S_ISLNK(own_status->st_mode))) {
    st = *own_status;
    attributes = DosAttributesOfStatus(st, host_name, host_path, follow_link);
  } else {
    attributes = HostEntryDosAttributes(dir_fd, host_name, host_path, follow_link, &st);
  }
  if (!attributes) return;
  // The dotted-name rule never hides these two, and this also drops a hidden bit taken from the
  // directory's extended attribute.
  if (host_name == "." || host_name == "..") *attributes &= ~faHidden;
  if (MaskTakes(mask, *attributes)) entries.push_back(EntryOf(dos_name, *attributes, st));
}

bool HasWildcard(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

std::vector<DosSearchEntry> ListDirectory(const ResolvedPath& dir, int dir_fd, std::string_view pattern,
                                          uint8_t mask) {
  std::vector<DosSearchEntry> entries;
  // One name: looked up, not listed, so that a test for one file costs the
  // same in a directory of any size.
  if (!HasWildcard(pattern) && pattern != "." && pattern != "..") {
    // FindHostEntry maps the name to its host entry; if nothing is found, the list stays empty.
    if (auto found = FindHostEntry(dir_fd, pattern))
      Consider(dir, dir_fd, found->host_name, found->dos_name, mask, entries, &found->status);
    return entries;
  }
  // Below the root a directory starts with "." and "..", as on DOS.
  if (!dir.components.empty())
    for (const std::string dots : {".", ".."})
      if (MatchesDosPattern(dots, pattern)) Consider(dir, dir_fd, dots, dots, mask, entries);
  const DirectoryIndex* index = FreshIndexOfDirectory(dir_fd);
  // Without an index, nothing beyond the dot entries is listed.
  if (!index) return entries;
  for (const auto& [host_name, dos_name] : index->entries())
    if (MatchesDosPattern(dos_name, pattern)) Consider(dir, dir_fd, host_name, dos_name, mask, entries);
  return entries;
}

int16_t Deliver(DosSearchRec& rec) {
  // Past the end the result is no more files, and rec.found keeps the last entry.
  if (rec.next >= rec.pending.size()) return kDosNoMoreFiles;
  rec.found = rec.pending[rec.next++];
  return 0;
}

}  // namespace

bool MatchesDosPattern(std::string_view oem_name, std::string_view oem_pattern) {
  if (MatchFrom(oem_name, oem_pattern)) return true;
  // A second try for ".*": "README.*" fails against "README" directly, and since that name has no
  // dot, "README" is tried against "README" and matches.
  bool dot_star = oem_pattern.size() >= 2 && oem_pattern.substr(oem_pattern.size() - 2) == ".*";
  return dot_star && oem_name.find('.') == std::string_view::npos &&
         MatchFrom(oem_name, oem_pattern.substr(0, oem_pattern.size() - 2));
}

int16_t DosFindFirst(std::string_view pattern, uint8_t mask, DosSearchRec& rec) {
  rec = DosSearchRec{};
  std::string oem = HandOverPath(pattern);
  // The cut keeps its separator, so "C:\DOCS\*.TXT" gives the directory "C:\DOCS\" and the pattern
  // "*.TXT", and "A:X" gives "A:" and "X".
  size_t cut = oem.find_last_of("\\/:");
  std::string dir_part = cut == std::string::npos ? "" : oem.substr(0, cut + 1);
  std::string name_pattern = cut == std::string::npos ? oem : oem.substr(cut + 1);
  // A pattern ending in a separator names no file.
  if (name_pattern.empty()) return kDosPathNotFound;
  auto dir = ResolveDosPath(dir_part, PathEnd::Directory);
  if (!dir || !dir->exists) return kDosPathNotFound;

  if (mask & faVolumeID) {
    const auto& label = dir->drive->label;
    std::string oem_label = label ? ConvertText(*label, Charset::Ansi, Charset::Oem) : "";
    struct stat st;
    // The label's date and size come from the drive root's status; no label, no match or a failed
    // stat leaves the list empty.
    if (label && MatchesDosPattern(oem_label, name_pattern) && stat(dir->drive->host_root.c_str(), &st) == 0)
      rec.pending.push_back(EntryOf(oem_label, faVolumeID, st));
  } else {
    rec.pending = ListDirectory(*dir, dir->directory.get(), name_pattern, mask);
  }
  // An empty first search is file not found, which differs from the no more files that later calls
  // give.
  return rec.pending.empty() ? kDosFileNotFound : Deliver(rec);
}

int16_t DosFindNext(DosSearchRec& rec) { return Deliver(rec); }

void DosFindClose(DosSearchRec& rec) {
  // rec.found is left as it was.
  rec.pending.clear();
  rec.next = 0;
}
