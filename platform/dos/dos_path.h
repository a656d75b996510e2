#pragma once
// From a program path to a host path. The program's names are ANSI short
// strings; DOS sees at most their first 79 characters in the OEM set; the host
// sees UTF-8 names, found without regard to case one component at a time, and
// entries whose names DOS cannot hold under their aliases.
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"
#include "platform/dos/host_directory.h"

constexpr size_t kDosPathLimit = 79;

// The hand-over every service applies to a name: first 79 characters, ANSI to OEM.
std::string HandOverPath(std::string_view ansi);

struct DosPathParts {
  Drive* drive = nullptr;
  std::vector<std::string> components;  // OEM, below the drive root, "." and ".." applied
};

// Splits an OEM DOS path ("X:\A\B", "X:B", "\A", "A\B") against the drive
// table, the drive's current directory in front of a relative path. Empty when
// the drive is unknown or has no medium.
std::optional<DosPathParts> SplitDosPath(std::string_view oem);

struct ResolvedPath {
  Drive* drive = nullptr;
  std::vector<std::string> components;  // OEM, as given
  std::vector<std::string> dos_names;   // each found component as DOS shows it (own name or alias)
  std::vector<std::string> host_names;  // each component as the host spells it; missing ones converted
  std::string host;                     // host path
  bool exists = false;                  // every component was found (for PathEnd::Parent: all but the last)
  // The directory that holds the last component, opened component by
  // component, when every component before the last was found.
  HostFd parent;
  // The directory the path names, opened, when it was resolved as one.
  HostFd directory;
  // The last component, or the entries of the directory the path names, lie
  // below a link-free target: no service may follow them where they are links.
  bool last_link_free = false;
  bool entries_link_free = false;
  // A component before the last is a link below a link-free target: the path
  // leads nowhere a service may go.
  bool through_link = false;
};

// What the last component of a path is asked to be: any entry, looked up in
// its parent; a directory, entered like the ones before it; or an entry the
// service opens itself (OpenLastEntry), only its parent resolved.
enum class PathEnd { Entry, Directory, Parent };

// Resolves an OEM DOS path. Empty when the drive is unknown or has no medium.
std::optional<ResolvedPath> ResolveDosPath(std::string_view oem, PathEnd end = PathEnd::Entry);

struct HostEntry {
  std::string host_name;
  std::string dos_name;  // OEM: the host name, or its alias
  struct stat status;    // of the entry itself, a link not followed
};

// The entry DOS means by `oem_name` in the directory open as `dir_fd`: the
// host name spelt the same when DOS can hold it, else the entry whose own name
// or alias matches without regard to case.
std::optional<HostEntry> FindHostEntry(int dir_fd, std::string_view oem_name);

// Opens the last component of a path resolved with PathEnd::Parent (whose
// parent was reached) with the host's open `flags`: the name as spelt, else
// the entry DOS means by it. A descriptor, or -1 with errno set (ENOENT when
// there is no such entry).
int OpenLastEntry(ResolvedPath& path, int flags);

// The attribute byte of a resolved path's last component as the services may
// see it (a link below a link-free target is nothing); empty when it does not
// exist, is the drive root, or is neither file nor directory.
std::optional<uint8_t> ResolvedAttributes(const ResolvedPath& path);

// The DOS name (OEM) of an entry of the host directory open as `dir_fd`.
std::optional<std::string> DosNameInDirectory(int dir_fd, const std::string& host_name);

// The ANSI DOS form ("C:\DIR\FILE") of a host path, through the drive whose
// root covers it (the deepest one) in `table`; empty when no drive covers it.
// Components DOS cannot hold come out as their aliases.
std::optional<std::string> DosPathOfHostPath(std::string_view host, const DriveTable& table = Drives());
