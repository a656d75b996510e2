#include "platform/dos/dos_path.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/link_free_target.h"
#include "platform/runtime/charset.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

void AppendComponents(std::string_view path, std::vector<std::string>& out) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!out.empty()) out.pop_back();
    } else if (!part.empty() && part != ".") {
      out.emplace_back(part);
    }
    start = end + 1;
  }
}

std::string JoinHost(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

int OpenDirectoryFlags(bool follow_link) { return O_PATH | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW); }

// The drive whose root covers `host` most closely, and the rest of the path.
const Drive* CoveringDrive(std::string_view host, const DriveTable& table, std::string_view& below) {
  const Drive* best = nullptr;
  size_t best_root_size = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const Drive* drive = table.Find(letter);
    if (!drive || drive->host_root.empty()) continue;
    std::string_view root = drive->host_root;
    while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
    bool covers = host.substr(0, root.size()) == root &&
                  (root == "/" || host.size() == root.size() || host[root.size()] == '/');
    if (covers && (!best || root.size() > best_root_size)) {
      best = drive;
      best_root_size = root.size();
      below = host.substr(root.size());
    }
  }
  return best;
}

void AddComponent(ResolvedPath& path, std::string host_name, const std::string* dos_name) {
  path.host = JoinHost(path.host, host_name);
  path.host_names.push_back(std::move(host_name));
  if (dos_name) path.dos_names.push_back(*dos_name);
}

// Components [next, end), reached as the host spells them.
void AddSpeltComponents(ResolvedPath& path, size_t& next, size_t end) {
  for (; next < end; ++next)
    AddComponent(path, ConvertText(path.components[next], Charset::Oem, Charset::Utf8), &path.components[next]);
}

// The host spellings of components [first, end), joined by '/'; empty when
// DOS could not hold one of them as spelt.
std::optional<std::string> SpeltPath(const std::vector<std::string>& components, size_t first, size_t end) {
  std::string joined;
  for (size_t i = first; i < end; ++i) {
    std::string name = ConvertText(components[i], Charset::Oem, Charset::Utf8);
    if (!HoldableDosName(name)) return std::nullopt;
    joined += (i > first ? "/" : "") + name;
  }
  return joined;
}

// Directories below `base` in one call that takes no link on the way; invalid
// where the kernel cannot (then each is entered on its own).
HostFd OpenWithoutLinks(int base, const std::string& relative) {
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS;
  return HostFd(static_cast<int>(syscall(SYS_openat2, base, relative.c_str(), &how, sizeof how)));
}

// Opens as many of the first directories of `path` as can be opened at once,
// setting `next` to the first component still to resolve: below a link-free
// target from the target held open, else the part spelt as on the host in one
// open, else the drive's root.
HostFd OpenFirstDirectories(ResolvedPath& path, const LinkFreeRoot* target, size_t directories, size_t& next) {
  next = 0;
  if (target && target->dir.valid() && target->depth <= directories) {
    next = target->depth;
    path.host = target->host;
    path.host_names = target->host_names;
    path.dos_names = target->dos_names;
    auto below = SpeltPath(path.components, next, directories);
    if (below && !below->empty()) {
      if (HostFd dir = OpenWithoutLinks(target->dir.get(), *below); dir.valid()) {
        AddSpeltComponents(path, next, directories);
        return dir;
      }
    }
    return HostFd::Borrowed(target->dir.get());
  }
  const size_t above = std::min(target ? target->depth : directories, directories);
  if (auto spelt = SpeltPath(path.components, 0, above)) {
    if (HostFd dir(open(JoinHost(path.drive->host_root, *spelt).c_str(), OpenDirectoryFlags(true))); dir.valid()) {
      AddSpeltComponents(path, next, above);
      return dir;
    }
  }
  return HostFd(open(path.drive->host_root.c_str(), OpenDirectoryFlags(true)));
}

// The subdirectory DOS means by `oem_name`, opened; invalid when there is
// none or it may not be entered. `found` gives the entry's names when there
// is one (its status only where it had to be looked up); `through_link` is set
// when it is a link that may not be followed.
HostFd EnterDirectory(int dir_fd, std::string_view oem_name, bool link_free, std::optional<HostEntry>& found,
                      bool& through_link) {
  std::string direct = ConvertText(oem_name, Charset::Oem, Charset::Utf8);
  if (HoldableDosName(direct)) {
    HostFd entered(openat(dir_fd, direct.c_str(), OpenDirectoryFlags(!link_free)));
    if (entered.valid()) {
      found = HostEntry{direct, std::string(oem_name), {}};
      return entered;
    }
  }
  found = FindHostEntry(dir_fd, oem_name);
  if (!found) return HostFd();
  if (link_free && S_ISLNK(found->status.st_mode)) {
    through_link = true;
    return HostFd();
  }
  return HostFd(openat(dir_fd, found->host_name.c_str(), OpenDirectoryFlags(!link_free)));
}

}  // namespace

std::optional<HostEntry> FindHostEntry(int dir_fd, std::string_view oem_name) {
  HostEntry found;
  std::string direct = ConvertText(oem_name, Charset::Oem, Charset::Utf8);
  if (HoldableDosName(direct) && fstatat(dir_fd, direct.c_str(), &found.status, AT_SYMLINK_NOFOLLOW) == 0) {
    found.host_name = std::move(direct);
    found.dos_name = oem_name;
    return found;
  }
  const DirectoryIndex* index = IndexOfDirectory(dir_fd);
  std::optional<std::string> host_name = index ? index->HostNameOf(oem_name) : std::nullopt;
  if (!host_name || fstatat(dir_fd, host_name->c_str(), &found.status, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  found.dos_name = index->DosNameOf(*host_name).value_or(std::string(oem_name));
  found.host_name = std::move(*host_name);
  return found;
}

std::string HandOverPath(std::string_view ansi) {
  return ConvertText(ansi.substr(0, kDosPathLimit), Charset::Ansi, Charset::Oem);
}

std::optional<DosPathParts> SplitDosPath(std::string_view oem) {
  DriveTable& table = Drives();
  DosPathParts parts;
  std::string_view rest = oem;
  if (rest.size() >= 2 && rest[1] == ':') {
    parts.drive = table.Find(rest[0]);
    rest.remove_prefix(2);
  } else {
    parts.drive = table.Current();
  }
  if (!parts.drive || parts.drive->host_root.empty()) return std::nullopt;
  if (rest.empty() || !IsSeparator(rest.front())) AppendComponents(parts.drive->current_dir, parts.components);
  AppendComponents(rest, parts.components);
  return parts;
}

std::optional<ResolvedPath> ResolveDosPath(std::string_view oem, PathEnd end) {
  auto parts = SplitDosPath(oem);
  if (!parts) return std::nullopt;
  ResolvedPath result;
  result.drive = parts->drive;
  result.components = std::move(parts->components);
  result.host = result.drive->host_root;
  const size_t count = result.components.size();
  const LinkFreeRoot* target = LinkFreeRootOf(result.drive->letter, result.components);
  const size_t link_free_from = target ? target->depth : count + 1;
  result.entries_link_free = target != nullptr;
  result.last_link_free = link_free_from < count;
  // The directories to enter: every component, or all but the last entry.
  const size_t directories = end == PathEnd::Directory || count == 0 ? count : count - 1;
  // Each directory is opened from the one before it, so that what was looked
  // up is what the services act on, and below a link-free target no link is
  // taken on the way.
  size_t i = 0;
  HostFd dir = OpenFirstDirectories(result, target, directories, i);
  bool reached = dir.valid();
  for (; i < count; ++i) {
    const std::string& component = result.components[i];
    std::optional<HostEntry> found;
    if (reached && i < directories) {
      dir = EnterDirectory(dir.get(), component, i >= link_free_from, found, result.through_link);
      reached = dir.valid();
    } else if (reached) {
      if (end == PathEnd::Entry) found = FindHostEntry(dir.get(), component);
      result.parent = std::move(dir);
      reached = end == PathEnd::Parent || found.has_value();
    }
    AddComponent(result, found ? found->host_name : ConvertText(component, Charset::Oem, Charset::Utf8),
                 found ? &found->dos_name : nullptr);
  }
  result.exists = reached;
  if (end == PathEnd::Directory && reached) result.directory = std::move(dir);
  return result;
}

int OpenLastEntry(ResolvedPath& path, int flags) {
  std::string spelt = ConvertText(path.components.back(), Charset::Oem, Charset::Utf8);
  if (HoldableDosName(spelt)) {
    const int fd = openat(path.parent.get(), spelt.c_str(), flags);
    if (fd >= 0 || errno != ENOENT) return fd;
  }
  auto found = FindHostEntry(path.parent.get(), path.components.back());
  if (!found) {
    errno = ENOENT;
    return -1;
  }
  path.host = path.host.substr(0, path.host.size() - path.host_names.back().size()) + found->host_name;
  path.host_names.back() = found->host_name;
  return openat(path.parent.get(), found->host_name.c_str(), flags);
}

std::optional<uint8_t> ResolvedAttributes(const ResolvedPath& path) {
  if (!path.exists || path.through_link || !path.parent.valid()) return std::nullopt;
  return HostEntryDosAttributes(path.parent.get(), path.host_names.back(), path.host, !path.last_link_free);
}

std::optional<std::string> DosNameInDirectory(int dir_fd, const std::string& host_name) {
  if (auto own = HoldableDosName(host_name)) return own;
  const DirectoryIndex* index = IndexOfDirectory(dir_fd);
  return index ? index->DosNameOf(host_name) : std::nullopt;
}

std::optional<std::string> DosPathOfHostPath(std::string_view host, const DriveTable& table) {
  std::string_view below;
  const Drive* drive = CoveringDrive(host, table, below);
  if (!drive) return std::nullopt;
  std::vector<std::string> host_names;
  AppendComponents(below, host_names);
  std::string dos = std::string(1, drive->letter) + ":\\";
  HostFd dir(open(drive->host_root.c_str(), OpenDirectoryFlags(true)));
  for (size_t i = 0; i < host_names.size(); ++i) {
    std::optional<std::string> name;
    if (dir.valid()) name = DosNameInDirectory(dir.get(), host_names[i]);
    dos += (i ? "\\" : "") + name.value_or(ConvertText(host_names[i], Charset::Utf8, Charset::Oem));
    if (dir.valid()) dir = HostFd(openat(dir.get(), host_names[i].c_str(), OpenDirectoryFlags(true)));
  }
  return ConvertText(dos, Charset::Oem, Charset::Ansi);
}
