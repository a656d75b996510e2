/*
 * Gives a console run two drives over host folders and keeps, in a function-local static, the
 * names to show for their roots. InstallArchiveDrives replaces the drive table and sets those
 * names; ShownText later converts a run's text to UTF-8 and rewrites lines that begin with a path
 * on either drive under the matching name. Before any install, both names are empty and such paths
 * show without a root.
 */
#include "console/archive_drives.h"

#include "platform/dos/drive_table.h"
#include "platform/runtime/charset.h"

namespace {

struct ShownRoots {
  std::string source;
  std::string target;
};

ShownRoots& Roots() {
  static ShownRoots roots;
  return roots;
}

Drive DriveAt(char letter, const std::string& host_root) {
  Drive drive;
  drive.letter = letter;
  drive.host_root = host_root;
  return drive;
}

// "T:\DOCS\A.TXT" with its root shown as `root`: "out/DOCS/A.TXT".
std::string ShownPath(std::string_view rest_of_line, const std::string& root) {
  std::string shown = root;
  // The slash is added only between a non-empty root and a non-empty rest, so a root of "out/"
  // with nothing after the drive shows as "out/".
  if (!shown.empty() && shown.back() != '/' && !rest_of_line.empty()) shown += '/';
  for (char c : rest_of_line) shown += c == '\\' ? '/' : c;
  return shown;
}

std::string ShownLine(std::string_view line) {
  const std::string_view source = "S:\\", target = "T:\\";
  // Only a line that starts with the path is rewritten, and the test is case-sensitive: a line
  // beginning "s:\" is left as it is.
  if (line.starts_with(source)) return ShownPath(line.substr(source.size()), Roots().source);
  if (line.starts_with(target)) return ShownPath(line.substr(target.size()), Roots().target);
  return std::string(line);
}

}  // namespace

void InstallArchiveDrives(const std::string& source_host_dir, const std::string& target_host_dir,
                          std::string shown_target) {
  DriveTable table;
  table.Add(DriveAt(kSourceDrive, source_host_dir));
  table.Add(DriveAt(kTargetDrive, target_host_dir));
  table.SetCurrentDrive(kTargetDrive);
  ReplaceDriveTable(std::move(table));
  // The source shows as its host folder, the target as the name passed in.
  Roots() = {source_host_dir, std::move(shown_target)};
}

std::string TargetRoot() { return {kTargetDrive, ':', '\\'}; }

std::string ShownText(std::string_view ansi) {
  const std::string text = ConvertText(ansi, Charset::Ansi, Charset::Utf8);
  std::string shown;
  size_t start = 0;
  // Each newline is copied back, and the text after the last one, even when empty, is passed
  // through ShownLine as a line of its own.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    shown += ShownLine(std::string_view(text).substr(start, stop - start));
    if (end == std::string::npos) break;
    shown += '\n';
    start = end + 1;
  }
  return shown;
}
