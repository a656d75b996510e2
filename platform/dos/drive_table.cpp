#include "platform/dos/drive_table.h"

#include <unistd.h>

#include <climits>
#include <utility>

#include "platform/dos/host_mounts.h"
#include "platform/runtime/charset.h"

namespace {

int IndexOf(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

std::string HostWorkingDirectoryBelowRoot() {
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return {};
  std::string dos;
  for (const char* p = cwd; *p; ++p) dos += *p == '/' ? '\\' : *p;
  while (!dos.empty() && dos.front() == '\\') dos.erase(0, 1);
  return ConvertText(dos, Charset::Utf8, Charset::Oem);
}

}  // namespace

DriveTable DriveTable::HostDefault() {
  DriveTable table;
  table.Add(Drive{'C', "/", DriveKind::Fixed, std::nullopt, "", HostWorkingDirectoryBelowRoot()});
  table.SetCurrentDrive('C');
  AddHostMountDrives(table);
  return table;
}

void DriveTable::Add(Drive drive) {
  int index = IndexOf(drive.letter);
  if (index < 0) return;
  drive.letter = static_cast<char>('A' + index);
  drives_[index] = std::move(drive);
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
  static DriveTable table = DriveTable::HostDefault();
  return table;
}

DriveTable ReplaceDriveTable(DriveTable table) { return std::exchange(Drives(), std::move(table)); }
