#pragma once
// Host directories as DOS sees them: every entry under its DOS name (its own
// name where DOS can hold it, a generated alias otherwise), found without
// regard to case. Indexes are kept between calls and read again only when the
// directory has changed behind the program's back, so that a run over many
// entries of one directory does not read it once per entry.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A host file descriptor that closes itself, or one borrowed from a holder
// that keeps it open for longer.
class HostFd {
 public:
  HostFd() = default;
  explicit HostFd(int fd) : fd_(fd) {}
  static HostFd Borrowed(int fd);
  ~HostFd();
  HostFd(HostFd&& other) noexcept : fd_(other.fd_), owned_(other.owned_) { other.fd_ = -1; }
  HostFd& operator=(HostFd&& other) noexcept;
  HostFd(const HostFd&) = delete;
  HostFd& operator=(const HostFd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  bool owned_ = true;
};

class DirectoryIndex {
 public:
  explicit DirectoryIndex(std::vector<std::string> host_names);

  // The host name DOS means by `oem_name`: an entry's own name first, an alias after.
  std::optional<std::string> HostNameOf(std::string_view oem_name) const;
  std::optional<std::string> DosNameOf(const std::string& host_name) const;
  // Host name -> DOS name (OEM), in the host names' byte order.
  const std::map<std::string, std::string>& entries() const { return dos_names_; }

  // An entry the program made itself (always under a name DOS holds); false
  // when the index cannot follow without being built anew.
  bool Add(const std::string& host_name);
  bool Remove(const std::string& host_name);

 private:
  std::map<std::string, std::string> dos_names_;
  std::unordered_map<std::string, std::string> own_names_;  // folded DOS name -> host name
  std::unordered_map<std::string, std::string> aliases_;    // folded alias -> host name
};

// The index of the directory open as `dir_fd` (any descriptor of it, O_PATH
// will do), read again when the directory changed since it was last read.
// Null when the directory cannot be read.
const DirectoryIndex* IndexOfDirectory(int dir_fd);
// The same, always read anew: what a directory listing shows.
const DirectoryIndex* FreshIndexOfDirectory(int dir_fd);

// A change the program makes in a directory, told to its index so that it
// stays current without reading the directory again. Made before the change.
class DirectoryChange {
 public:
  explicit DirectoryChange(int dir_fd);
  void Added(const std::string& host_name) { Record(host_name, true); }
  void Removed(const std::string& host_name) { Record(host_name, false); }

 private:
  void Record(const std::string& host_name, bool added);
  int dir_fd_;
  bool index_was_current_ = false;
};
