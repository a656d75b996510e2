/*
 * Keeps a table of 26 optional drives indexed by letter A to Z, plus the current drive letter. The
 * process-wide default is built from the host: C: as the root, H: as the resolved home, and
 * mounted media from D: on. The working directory then becomes the current drive and directory.
 * Drives() builds that default on first use, and ReplaceDriveTable swaps in another table and
 * hands back the old one.
 */
#include "platform/dos/drive_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/dos/dos_path.h"
#include "platform/dos/host_mounts.h"
#include "platform/runtime/charset.h"

namespace {

int IndexOf(char letter) {
  // Folds lower case, so 'c' and 'C' both give index 2. Any character outside the two letter
  // ranges gives -1, which every caller treats as no drive.
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

// The user's home, as the host resolves it; none when unset or the root.
std::optional<std::string> HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  char resolved[PATH_MAX];
  // Resolving first means a HOME that is a link to "/" is rejected too, since C: already covers
  // the root.
  if (!realpath(home, resolved) || std::string_view(resolved) == "/") return std::nullopt;
  struct stat st;
  if (stat(resolved, &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return std::string(resolved);
}

}  // namespace

DriveTable DriveTable::HostDefault() {
  DriveTable table;
  table.Add(Drive{'C', "/", DriveKind::Fixed, std::nullopt, "", ""});
  // C: is made current before the working directory is looked up, so it stays current when that
  // lookup fails.
  table.SetCurrentDrive('C');
  if (auto home = HomeDirectory()) table.Add(Drive{'H', *home, DriveKind::Fixed, "HOME", "", ""});
  AddHostMountDrives(table);
  table.EnterWorkingDirectory();
  return table;
}

void DriveTable::EnterWorkingDirectory() {
  char cwd[PATH_MAX];
  std::optional<std::string> dos;
  if (getcwd(cwd, sizeof cwd)) dos = DosPathOfHostPath(cwd, *this);
  if (!dos || !SetCurrentDrive((*dos)[0])) return;
  // Drops the three characters before the directory, the first of which is the drive letter. The
  // rest is stored converted to OEM, as current_dir requires.
  Current()->current_dir = ConvertText(dos->substr(3), Charset::Ansi, Charset::Oem);
}

void DriveTable::Add(Drive drive) {
  int index = IndexOf(drive.letter);
  if (index < 0) return;
  // The stored letter is always upper case, whatever case the caller passed.
  drive.letter = static_cast<char>('A' + index);
  drives_[index] = std::move(drive);
}

std::optional<char> DriveTable::AddAtFreeLetter(Drive drive, char first) {
  // An invalid `first` gives index -1, so the loop never runs and the result is empty.
  for (int index = IndexOf(first); index >= 0 && index < 26; ++index) {
    if (drives_[index]) continue;
    drive.letter = static_cast<char>('A' + index);
    Add(std::move(drive));
    return static_cast<char>('A' + index);
  }
  return std::nullopt;
}

Drive* DriveTable::Find(char letter) {
  int index = IndexOf(letter);
  return index >= 0 && drives_[index] ? &*drives_[index] : nullptr;
}

const Drive* DriveTable::Find(char letter) const { return const_cast<DriveTable*>(this)->Find(letter); }

bool DriveTable::SetCurrentDrive(char letter) {
  if (!Find(letter)) return false;
  current_ = static_cast<char>('A' + IndexOf(letter));
  return true;
}

DriveTable& Drives() {
  // Built on the first call; later calls return the same table.
  static DriveTable table = DriveTable::HostDefault();
  return table;
}

DriveTable ReplaceDriveTable(DriveTable table) { return std::exchange(Drives(), std::move(table)); }
