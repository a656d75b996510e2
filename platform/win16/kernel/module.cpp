// GetModuleFileName and the program's instance.
#include "platform/win16/kernel/module.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/dos/dos_path.h"
#include "platform/win16/kernel.h"

namespace {

constexpr HINSTANCE kProgramInstance = 1;

std::optional<std::string>& HostPathOverride() {
  static std::optional<std::string> path;
  return path;
}

// Where /proc is missing (an empty root), the name the program was started
// by, resolved against the working directory it was started in.
std::string ExecutedFileName() {
  const auto* name = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  char resolved[PATH_MAX];
  return name && realpath(name, resolved) ? std::string(resolved) : std::string();
}

std::string FolderOf(const std::string& host_path) {
  const size_t slash = host_path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : host_path.substr(0, slash);
}

bool ReachedWithinDosLimit(const std::optional<std::string>& dos) { return dos && dos->size() <= kDosPathLimit; }

// Where the drives reach the file only by a path longer than DOS passes on,
// its folder gets a drive letter of its own; false when none was added.
bool AddFolderDriveFor(const std::string& host) {
  if (ReachedWithinDosLimit(DosPathOfHostPath(host))) return false;
  return Drives().AddAtFreeLetter(Drive{'D', FolderOf(host), DriveKind::Fixed, std::nullopt, "", ""}).has_value();
}

// The module's file in DOS form, which the program can always open.
std::string ModuleDosPath() {
  const std::string host = ModuleHostPath();
  if (host.empty()) return {};
  AddFolderDriveFor(host);
  return DosPathOfHostPath(host).value_or("");
}

}  // namespace

std::string ModuleHostPath() {
  if (HostPathOverride()) return *HostPathOverride();
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : ExecutedFileName();
}

void SetModuleHostPath(std::optional<std::string> host_path) { HostPathOverride() = std::move(host_path); }

void GiveModuleFolderItsDrive() {
  const std::string host = ModuleHostPath();
  if (!host.empty() && AddFolderDriveFor(host)) Drives().EnterWorkingDirectory();
}

HINSTANCE GetProgramInstance() { return kProgramInstance; }

// 0 when no drive covers the file. The result is cut to fit `size` with its terminator.
int GetModuleFileName(HINSTANCE, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::string dos = ModuleDosPath();
  size_t n = std::min(dos.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, dos.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}
