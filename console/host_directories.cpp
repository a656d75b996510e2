#include "console/host_directories.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error = errno) {
  throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
  remove(path);
  return 0;
}

}  // namespace

std::string MakeHostDirectories(const std::string& path) {
  if (path.empty()) throw std::runtime_error("an empty directory name");
  // Each prefix ending before a '/' is a parent, then the whole path.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!IsDirectory(prefix) && mkdir(prefix.c_str(), 0777) != 0) {
      // The second look (another program may have made it meanwhile) sets
      // errno too: the reason to tell is mkdir's.
      const int error = errno;
      if (!IsDirectory(prefix)) Fail("cannot create directory", prefix, error);
    }
    if (slash == std::string::npos) break;
  }
  char resolved[PATH_MAX];
  if (!realpath(path.c_str(), resolved)) Fail("cannot find directory", path);
  return resolved;
}

std::string HostTempDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = HostTempDirectory() + "/vorpa-test.XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("cannot create a scratch directory like", pattern);
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  // Depth first, not following links: what the run made, and nothing beyond.
  nftw(path_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string HostDirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
