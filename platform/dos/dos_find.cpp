#include "platform/dos/dos_find.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/runtime/charset.h"

namespace {

bool MatchFrom(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    for (size_t skip = 0; skip <= name.size(); ++skip)
      if (MatchFrom(name.substr(skip), pattern.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  bool same = pattern.front() == '?' ||
              SameNameIgnoringCase(name.substr(0, 1), pattern.substr(0, 1), Charset::Oem);
  return same && MatchFrom(name.substr(1), pattern.substr(1));
}

DosSearchEntry EntryOf(std::string_view oem_name, uint8_t attributes, const struct stat& st) {
  DosSearchEntry entry;
  entry.name = ConvertText(oem_name, Charset::Oem, Charset::Ansi);
  entry.attributes = attributes;
  entry.date_time = TimeToDosDateTime(st.st_mtime);
  entry.size = st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
  return entry;
}

std::vector<DosSearchEntry> ListDirectory(const ResolvedPath& dir, std::string_view pattern, uint8_t mask) {
  std::vector<DosSearchEntry> entries;
  std::vector<std::string> host_names;
  {
    std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(dir.host.c_str()), closedir);
    if (!handle) return entries;
    while (dirent* e = readdir(handle.get())) {
      std::string_view n = e->d_name;
      if (n != "." && n != "..") host_names.emplace_back(n);
    }
  }
  std::sort(host_names.begin(), host_names.end());
  // Below the root a directory starts with "." and "..", as on DOS.
  if (!dir.components.empty()) host_names.insert(host_names.begin(), {".", ".."});
  const uint8_t hidden_kinds = faHidden | faSysFile | faDirectory;
  for (const std::string& host_name : host_names) {
    auto oem_name = DosNameOfHostEntry(host_name);
    if (!oem_name || !MatchesDosPattern(*oem_name, pattern)) continue;
    std::string host_path = dir.host + "/" + host_name;
    auto attributes = HostDosAttributes(host_path);
    struct stat st;
    if (!attributes || stat(host_path.c_str(), &st) != 0) continue;
    if (host_name == "." || host_name == "..") *attributes &= ~faHidden;
    if (*attributes & hidden_kinds & ~mask) continue;
    entries.push_back(EntryOf(*oem_name, *attributes, st));
  }
  return entries;
}

int16_t Deliver(DosSearchRec& rec) {
  if (rec.next >= rec.pending.size()) return kDosNoMoreFiles;
  rec.found = rec.pending[rec.next++];
  return 0;
}

}  // namespace

bool MatchesDosPattern(std::string_view oem_name, std::string_view oem_pattern) {
  if (MatchFrom(oem_name, oem_pattern)) return true;
  bool dot_star = oem_pattern.size() >= 2 && oem_pattern.substr(oem_pattern.size() - 2) == ".*";
  return dot_star && oem_name.find('.') == std::string_view::npos &&
         MatchFrom(oem_name, oem_pattern.substr(0, oem_pattern.size() - 2));
}

int16_t DosFindFirst(std::string_view pattern, uint8_t mask, DosSearchRec& rec) {
  rec = DosSearchRec{};
  std::string oem = HandOverPath(pattern);
  size_t cut = oem.find_last_of("\\/:");
  std::string dir_part = cut == std::string::npos ? "" : oem.substr(0, cut + 1);
  std::string name_pattern = cut == std::string::npos ? oem : oem.substr(cut + 1);
  if (name_pattern.empty()) return kDosPathNotFound;
  auto dir = ResolveDosPath(dir_part);
  if (!dir || !dir->exists) return kDosPathNotFound;

  if (mask & faVolumeID) {
    const auto& label = dir->drive->label;
    std::string oem_label = label ? ConvertText(*label, Charset::Ansi, Charset::Oem) : "";
    struct stat st;
    if (label && MatchesDosPattern(oem_label, name_pattern) && stat(dir->drive->host_root.c_str(), &st) == 0)
      rec.pending.push_back(EntryOf(oem_label, faVolumeID, st));
  } else {
    auto attributes = HostDosAttributes(dir->host);
    if (!attributes || !(*attributes & faDirectory)) return kDosPathNotFound;
    rec.pending = ListDirectory(*dir, name_pattern, mask);
  }
  return rec.pending.empty() ? kDosFileNotFound : Deliver(rec);
}

int16_t DosFindNext(DosSearchRec& rec) { return Deliver(rec); }

void DosFindClose(DosSearchRec& rec) {
  rec.pending.clear();
  rec.next = 0;
}
