#include "platform/dos/dos_directories.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/dos/dos_names.h"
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
  if (path->exists || path->through_link) RaiseInOutError(kDosAccessDenied);
  if (!path->parent.valid() || !IsValidDosName(path->components.back())) RaiseInOutError(kDosPathNotFound);
  DirectoryChange change(path->parent.get());
  if (mkdirat(path->parent.get(), path->host_names.back().c_str(), 0777) != 0)
    RaiseInOutError(errno == ENOENT ? kDosPathNotFound : DosErrorOfErrno(errno));
  change.Added(path->host_names.back());
}

void DosChDir(std::string_view name) {
  std::string oem = HandOverPath(name);
  if (oem.size() >= 2 && oem[1] == ':') {
    ChangeDrive(oem[0]);
    if (oem.size() == 2) return;
  }
  auto path = ResolveDosPath(oem, PathEnd::Directory);
  if (!path || !path->exists) RaiseInOutError(kDosPathNotFound);
  // Keep the names as DOS shows them (the host's spelling, or an alias), so
  // the current directory reads back as the directory list shows it.
  std::string below;
  for (size_t i = 0; i < path->dos_names.size(); ++i) below += (i ? "\\" : "") + path->dos_names[i];
  path->drive->current_dir = below;
}

ShortString DosGetCurDir(uint8_t drive) {
  char letter = drive == 0 ? Drives().CurrentDrive() : static_cast<char>('A' + drive - 1);
  std::string dir = std::string(1, letter) + ":\\";
  if (const Drive* d = Drives().Find(letter)) dir += ConvertText(d->current_dir, Charset::Oem, Charset::Ansi);
  return ShortString(dir);
}

char DosGetCurrentDrive() { return Drives().CurrentDrive(); }
