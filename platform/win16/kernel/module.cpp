// GetModuleFileName and the program's instance.
#include "platform/win16/kernel/module.h"

#include <unistd.h>

#include <climits>
#include <cstring>

#include "platform/dos/dos_path.h"
#include "platform/win16/kernel.h"

namespace {

constexpr HINSTANCE kProgramInstance = 1;

std::optional<std::string>& HostPathOverride() {
  static std::optional<std::string> path;
  return path;
}

}  // namespace

std::string ModuleHostPath() {
  if (HostPathOverride()) return *HostPathOverride();
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

void SetModuleHostPath(std::optional<std::string> host_path) { HostPathOverride() = std::move(host_path); }

HINSTANCE GetProgramInstance() { return kProgramInstance; }

// The module's file in DOS form through the drive table; 0 when no drive
// covers it. The result is cut to fit `size` with its terminator.
int GetModuleFileName(HINSTANCE, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string dos = DosPathOfHostPath(ModuleHostPath()).value_or("");
  size_t n = std::min(dos.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, dos.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}
