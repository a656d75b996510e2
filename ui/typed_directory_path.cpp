/*
 * Turns text typed in the Create Directory dialog into a tidy path. FullPath ties the text to a
 * drive or to curDir. TypedDirectoryPath splits off the drive and the root. Levels resolves "."
 * and ".." and drops the empty levels that doubled backslashes leave, and the levels are then
 * joined again.
 */
#include "ui/typed_directory_path.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string FullPath(const ShortString& curDir, const ShortString& text) {
  if (text.size() >= 2 && text[1] == ':') return text.str();
  // A rooted text takes curDir's first two characters as its drive: curDir "C:\work" and text
  // "\tmp" give "C:\tmp".
  if (text.front() == '\\') return curDir.substr(0, 2).str() + text.str();
  std::string path = curDir.str();
  // Avoids a doubled separator when curDir is a root such as "C:\".
  if (path.empty() || path.back() != '\\') path += '\\';
  return path + text.str();
}

// The levels below the start, with "." and ".." applied. A ".." that has no
// level of the path to take away stays only where the path is relative.
std::vector<std::string_view> Levels(std::string_view rest, bool rooted) {
  std::vector<std::string_view> levels;
  size_t start = 0;
  // The <= also reads the level after the last backslash; a trailing backslash leaves an empty
  // level, which is dropped.
  while (start <= rest.size()) {
    const size_t end = std::min(rest.find('\\', start), rest.size());
    const std::string_view level = rest.substr(start, end - start);
    if (level == "..") {
      // In "C:\a\..\..\b" the second ".." has nothing left to remove and is dropped, giving
      // "C:\b".
      if (!levels.empty() && levels.back() != "..") levels.pop_back();
      else if (!rooted) levels.push_back(level);
    } else if (!level.empty() && level != ".") {
      levels.push_back(level);
    }
    start = end + 1;
  }
  return levels;
}

}  // namespace

ShortString TypedDirectoryPath(const ShortString& curDir, const ShortString& text) {
  const std::string full = FullPath(curDir, text);
  std::string_view rest = full;
  std::string result;
  if (rest.size() >= 2 && rest[1] == ':') {
    result = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  const bool rooted = !rest.empty() && rest.front() == '\\';
  if (rooted) result += '\\';
  const std::vector<std::string_view> levels = Levels(rest, rooted);
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) result += '\\';
    result += levels[i];
  }
  // The trailing backslash is kept only when levels remain, so "C:\" never becomes "C:\\".
  if (!levels.empty() && rest.back() == '\\') result += '\\';
  return ShortString(result);
}
