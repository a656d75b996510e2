#pragma once
// Host directories a console run needs before the DOS side sees them: the
// target made with its parents, a private scratch directory, and its removal.
// Failures throw std::runtime_error naming the path.
#include <string>

// Makes `path` and its missing parents; returns its absolute form with links
// resolved.
std::string MakeHostDirectories(const std::string& path);

// Where temporary files go: $TMPDIR, or /tmp when it is unset or empty.
std::string HostTempDirectory();

// A fresh directory of its own under $TMPDIR (or /tmp), removed with all its
// contents when the object goes.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The directory part of a host path ("." for a bare name).
std::string HostDirectoryOf(const std::string& path);
