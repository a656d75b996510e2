#include "platform/dos/dos_files.h"

#include <unistd.h>

#include <cerrno>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_path.h"

bool DosFileExists(std::string_view name) {
  DosSearchRec rec;
  bool found = DosFindFirst(name, 0, rec) == 0;
  DosFindClose(rec);
  return found;
}

int16_t DosDelete(std::string_view name) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path) return kDosPathNotFound;
  if (!path->exists) return kDosFileNotFound;
  auto attributes = HostDosAttributes(path->host);
  if (!attributes || (*attributes & (faDirectory | faReadOnly))) return kDosAccessDenied;
  return unlink(path->host.c_str()) == 0 ? 0 : DosErrorOfErrno(errno);
}

int16_t DosSetAttributes(std::string_view name, uint16_t attributes) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path) return kDosPathNotFound;
  if (!path->exists) return kDosFileNotFound;
  return SetHostDosAttributes(path->host, attributes) ? 0 : kDosAccessDenied;
}

int16_t DosGetAttributes(std::string_view name) {
  auto path = ResolveDosPath(HandOverPath(name));
  if (!path) return -kDosPathNotFound;
  auto attributes = path->exists ? HostDosAttributes(path->host) : std::nullopt;
  return attributes ? *attributes : -kDosFileNotFound;
}
