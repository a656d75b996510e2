#include "platform/dos/dos_directories.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/runtime/charset.h"

namespace {

void ChangeDrive(char letter) {
  // Counts as failed when the drive afterwards is not the one asked for.
  Drives().SetCurrentDrive(letter);
  char asked = AnsiUpperChar(letter);
  if (Drives().CurrentDrive() != asked) RaiseInOutError(kDosInvalidDrive);
}

}  // namespace

void DosMkDir(std::string_view name) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path || path->components.empty()) RaiseInOutError(kDosPathNotFound);
  if (path->exists) RaiseInOutError(kDosAccessDenied);
  if (mkdir(path->host.c_str(), 0777) != 0)
    RaiseInOutError(errno == ENOENT ? kDosPathNotFound : DosErrorOfErrno(errno));
}

void DosChDir(std::string_view name) {
  std::string oem = HandOverPath(name);
  if (oem.size() >= 2 && oem[1] == ':') {
    ChangeDrive(oem[0]);
    if (oem.size() == 2) return;
  }
  auto path = ResolveDosPath(oem);
  if (!path || !path->exists) RaiseInOutError(kDosPathNotFound);
  auto attributes = HostDosAttributes(path->host);
  if (!attributes || !(*attributes & faDirectory)) RaiseInOutError(kDosPathNotFound);
  // Keep the names as the host spells them, so the current directory reads back as it is.
  std::string below;
  for (size_t i = 0; i < path->components.size(); ++i)
    below += (i ? "\\" : "") + DosNameOfHostEntry(path->host_names[i]).value_or(path->components[i]);
  path->drive->current_dir = below;
}

ShortString DosGetCurDir(uint8_t drive) {
  char letter = drive == 0 ? Drives().CurrentDrive() : static_cast<char>('A' + drive - 1);
  std::string dir = std::string(1, letter) + ":\\";
  if (const Drive* d = Drives().Find(letter)) dir += ConvertText(d->current_dir, Charset::Oem, Charset::Ansi);
  return ShortString(dir);
}

char DosGetCurrentDrive() { return Drives().CurrentDrive(); }
