#include "extract/directory_creation.h"

#include <vector>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_directories.h"
#include "platform/dos/dos_find.h"
#include "platform/runtime/exceptions.h"

namespace {

[[noreturn]] void RaiseInvalidDirectory() { throw Exception("This is not a valid directory name"); }

void RemoveTrailingBackslash(ShortString& path) {
  if (path.back() == '\\') path.resize(path.size() - 1);
}

// The text up to and including the last '\' or ':'; empty when there is neither.
ShortString ParentPath(const ShortString& path) {
  size_t cut = path.find_last_of("\\:");
  return cut == ShortString::npos ? ShortString() : path.substr(0, cut + 1);
}

// DOS names hold no ':'; a path has one only second, after its drive letter.
bool HasMisplacedColon(const ShortString& path) {
  const size_t colon = path.find(':');
  return colon != ShortString::npos && (colon != 1 || path.find(':', 2) != ShortString::npos);
}

}  // namespace

// Hidden and system directories are searched for too: every dot name is
// hidden here, and a directory left out would be made a second time, which fails.
bool DirectoryExists(ShortString Name) {
  RemoveTrailingBackslash(Name);
  if (Name.size() == 2 && Name[1] == ':') Name += "\\*.*";
  DosSearchRec rec;
  bool found = DosFindFirst(Name.view(), faDirectory | faHidden | faSysFile, rec) == 0 &&
               (rec.found.attributes & faDirectory);
  DosFindClose(rec);
  return found;
}

bool CreateDirectory(const ShortString& sDir) {
  try {
    DosMkDir(sDir.view());
  } catch (...) {
    return false;
  }
  return true;
}

// A loop rather than one recursion per level: the existence tests run from the
// innermost level outward, the creations back inward, for any depth. Each
// parent is shorter than its child, so the walk ends: a ':' anywhere but after
// a leading drive letter would make a path its own parent ("xyz:").
void ForceDirectory(ShortString Dir) {
  if (HasMisplacedColon(Dir)) RaiseInvalidDirectory();
  std::vector<ShortString> missing;  // innermost first
  for (;;) {
    if (Dir.empty()) RaiseInvalidDirectory();
    RemoveTrailingBackslash(Dir);
    if (Dir.size() < 3 || DirectoryExists(Dir)) break;
    missing.push_back(Dir);
    Dir = ParentPath(Dir);
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level)
    if (!CreateDirectory(*level)) RaiseInvalidDirectory();
}
