/*
 * Maps host directory entries to DOS names and caches one index per directory, keyed by device and
 * inode so that any descriptor of the same directory finds it. A lookup stats the directory and
 * reuses the cached index only while its stamp of times, size and link count still matches;
 * otherwise it reads the names again. DirectoryChange brackets a change the program makes itself:
 * it is created before the change and told Added or Removed after. It then patches the cached
 * index and adopts the new stamp, or drops the entry when it cannot. A returned pointer stays
 * meaningful only until its entry is read again or erased, or the cache is cleared.
 */
#include "platform/dos/host_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/dos/dos_names.h"

namespace {

// What changes in a directory's status when an entry comes or goes: the
// times, and on some file systems the size and the link count.
struct DirectoryStamp {
  timespec modified{}, changed{};
  off_t size = 0;
  nlink_t links = 0;
  bool operator==(const DirectoryStamp& o) const {
    return std::tie(modified.tv_sec, modified.tv_nsec, changed.tv_sec, changed.tv_nsec, size, links) ==
           std::tie(o.modified.tv_sec, o.modified.tv_nsec, o.changed.tv_sec, o.changed.tv_nsec, o.size, o.links);
  }
};

using DirectoryKey = std::pair<dev_t, ino_t>;

struct CachedIndex {
  DirectoryStamp stamp;
  DirectoryIndex index;
};

// Enough for browsing and for any run; beyond it the cache starts over.
constexpr size_t kCachedDirectories = 256;

std::map<DirectoryKey, CachedIndex>& Cache() {
  static std::map<DirectoryKey, CachedIndex> cache;
  return cache;
}

bool StatDirectory(int dir_fd, DirectoryKey& key, DirectoryStamp& stamp) {
  struct stat st;
  // "." rather than the descriptor itself: kernels before 3.6 refuse fstat on O_PATH descriptors.
  if (fstatat(dir_fd, ".", &st, 0) != 0 || !S_ISDIR(st.st_mode)) return false;
  key = {st.st_dev, st.st_ino};
  stamp = {st.st_mtim, st.st_ctim, st.st_size, st.st_nlink};
  return true;
}

std::optional<std::vector<std::string>> ReadHostNames(int dir_fd) {
  // Opening "." gives a readable descriptor even when dir_fd is O_PATH, which readdir cannot use.
  const int fd = openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // On success fdopendir owns fd and closedir closes it; fd must be closed here only when
  // fdopendir fails.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(fd), closedir);
  if (!dir) {
    close(fd);
    return std::nullopt;
  }
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

const DirectoryIndex* ReadIndex(int dir_fd, const DirectoryKey& key) {
  // The stamp is taken before reading, so a change during the read shows next time.
  DirectoryKey ignored;
  DirectoryStamp stamp;
  // Only the stamp is needed here; the caller's key names the cache entry.
  if (!StatDirectory(dir_fd, ignored, stamp)) return nullptr;
  auto names = ReadHostNames(dir_fd);
  auto& cache = Cache();
  if (!names) {
    // Drops the old index so a later lookup does not return names of a directory that can no
    // longer be read.
    cache.erase(key);
    return nullptr;
  }
  // The whole cache is cleared rather than one entry evicted, so the 257th distinct directory
  // starts a new cache that holds just itself.
  if (cache.size() >= kCachedDirectories) cache.clear();
  cache.insert_or_assign(key, CachedIndex{stamp, DirectoryIndex(std::move(*names))});
  return &cache.at(key).index;
}

}  // namespace

HostFd HostFd::Borrowed(int fd) {
  HostFd borrowed(fd);
  borrowed.owned_ = false;
  return borrowed;
}

HostFd::~HostFd() {
  // Borrowed descriptors are left open for their holder.
  if (fd_ >= 0 && owned_) close(fd_);
}

HostFd& HostFd::operator=(HostFd&& other) noexcept {
  if (this != &other) {
    // Releases what this object held before taking over; the ownership flag travels with the
    // descriptor.
    if (fd_ >= 0 && owned_) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    owned_ = other.owned_;
  }
  return *this;
}

DirectoryIndex::DirectoryIndex(std::vector<std::string> host_names) {
  // Sorting fixes which host name wins a shared DOS name and the order in which aliases are handed
  // out. The same directory contents therefore always yield the same names.
  std::sort(host_names.begin(), host_names.end());
  std::vector<const std::string*> without_dos_name;
  for (const std::string& host_name : host_names) {
    if (auto oem = HoldableDosName(host_name)) {
      // try_emplace keeps the first host name in byte order when two fold to the same DOS name.
      // The later one still gets that DOS name in dos_names_, but HostNameOf leads to the first.
      own_names_.try_emplace(FoldedDosName(*oem), host_name);
      dos_names_.emplace(host_name, std::move(*oem));
    } else {
      without_dos_name.push_back(&host_name);
    }
  }
  // Aliases after every own name, in name order, each the first free one.
  for (const std::string* host_name : without_dos_name) {
    for (uint32_t attempt = 0;; ++attempt) {
      std::string alias = DosAlias(*host_name, attempt);
      std::string key = FoldedDosName(alias);
      // attempt counts up until DosAlias gives a name whose folded form is used by neither an own
      // name nor an earlier alias.
      if (own_names_.count(key) || aliases_.count(key)) continue;
      aliases_.emplace(std::move(key), *host_name);
      dos_names_.emplace(*host_name, std::move(alias));
      break;
    }
  }
}

std::optional<std::string> DirectoryIndex::HostNameOf(std::string_view oem_name) const {
  const std::string key = FoldedDosName(oem_name);
  if (auto own = own_names_.find(key); own != own_names_.end()) return own->second;
  if (auto alias = aliases_.find(key); alias != aliases_.end()) return alias->second;
  return std::nullopt;
}

std::optional<std::string> DirectoryIndex::DosNameOf(const std::string& host_name) const {
  auto it = dos_names_.find(host_name);
  if (it == dos_names_.end()) return std::nullopt;
  return it->second;
}

bool DirectoryIndex::Add(const std::string& host_name) {
  // A name already indexed needs no change.
  if (dos_names_.count(host_name)) return true;
  auto oem = HoldableDosName(host_name);
  if (!oem) return false;
  std::string key = FoldedDosName(*oem);
  // An own name is added only when it collides with nothing. A clash, or a name DOS cannot hold,
  // would need aliases worked out again, so false tells the caller to drop the index.
  if (own_names_.count(key) || aliases_.count(key)) return false;
  own_names_.emplace(std::move(key), host_name);
  dos_names_.emplace(host_name, std::move(*oem));
  return true;
}

bool DirectoryIndex::Remove(const std::string& host_name) {
  auto it = dos_names_.find(host_name);
  if (it == dos_names_.end()) return true;
  // Without the name an alias elsewhere might be chosen differently.
  if (!aliases_.empty()) return false;
  auto own = own_names_.find(FoldedDosName(it->second));
  // The folded name may belong to another host name that shares it, and removal must leave that
  // entry in place.
  if (own == own_names_.end() || own->second != host_name) return false;
  own_names_.erase(own);
  dos_names_.erase(it);
  return true;
}

const DirectoryIndex* IndexOfDirectory(int dir_fd) {
  DirectoryKey key;
  DirectoryStamp stamp;
  if (!StatDirectory(dir_fd, key, stamp)) return nullptr;
  auto it = Cache().find(key);
  // Equal stamps mean no entry came or went since the read, so the cached index is reused without
  // reading.
  if (it != Cache().end() && it->second.stamp == stamp) return &it->second.index;
  return ReadIndex(dir_fd, key);
}

const DirectoryIndex* FreshIndexOfDirectory(int dir_fd) {
  DirectoryKey key;
  DirectoryStamp stamp;
  if (!StatDirectory(dir_fd, key, stamp)) return nullptr;
  return ReadIndex(dir_fd, key);
}

DirectoryChange::DirectoryChange(int dir_fd) : dir_fd_(dir_fd) {
  DirectoryKey key;
  DirectoryStamp stamp;
  if (!StatDirectory(dir_fd, key, stamp)) return;
  auto it = Cache().find(key);
  // Stays false when the directory cannot be stat'ed or the cache was already out of date, so
  // Record then drops the entry.
  index_was_current_ = it != Cache().end() && it->second.stamp == stamp;
}

void DirectoryChange::Record(const std::string& host_name, bool added) {
  DirectoryKey key;
  DirectoryStamp stamp;
  if (!StatDirectory(dir_fd_, key, stamp)) return;
  auto it = Cache().find(key);
  if (it == Cache().end()) return;
  CachedIndex& cached = it->second;
  // Only a cache that matched before the change and accepts the edit gets the new stamp. Otherwise
  // the entry is erased, so the next lookup reads the directory again.
  if (index_was_current_ && (added ? cached.index.Add(host_name) : cached.index.Remove(host_name)))
    cached.stamp = stamp;
  else
    Cache().erase(it);
}
