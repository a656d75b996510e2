#pragma once
// While an extraction writes below its target directory, no service follows a
// symbolic link below that directory, neither at the last component nor at any
// directory on the way: an archive's entry lands inside the target or nowhere.
// Links above the target, and the target itself, are the user's own choice.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/host_directory.h"

class LinkFreeTarget {
 public:
  // `dos_dir` is an ANSI path, as the program names the target.
  explicit LinkFreeTarget(std::string_view dos_dir);
  ~LinkFreeTarget();
  LinkFreeTarget(const LinkFreeTarget&) = delete;
  LinkFreeTarget& operator=(const LinkFreeTarget&) = delete;
};

// The target as a path below it is resolved from: the number of its
// components, and, once it exists, the target directory held open (the one
// the user chose, wherever its links lead) with its names on the host.
struct LinkFreeRoot {
  size_t depth = 0;
  HostFd dir;
  std::vector<std::string> host_names, dos_names;
  std::string host;
};

// The link-free target when a path (its OEM components below the root of
// drive `letter`) is the target or lies below it; null otherwise.
const LinkFreeRoot* LinkFreeRootOf(char letter, const std::vector<std::string>& components);
