#include "platform/dos/dos_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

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

}  // namespace

std::string HandOverPath(std::string_view ansi) {
  return ConvertText(ansi.substr(0, kDosPathLimit), Charset::Ansi, Charset::Oem);
}

std::optional<std::string> DosNameOfHostEntry(std::string_view host_name) {
  std::string oem = ConvertText(host_name, Charset::Utf8, Charset::Oem);
  if (ConvertText(oem, Charset::Oem, Charset::Utf8) != host_name) return std::nullopt;
  return oem;
}

std::optional<std::string> FindHostEntry(const std::string& dir, std::string_view oem_name) {
  std::string direct = ConvertText(oem_name, Charset::Oem, Charset::Utf8);
  struct stat st;
  if (lstat(JoinHost(dir, direct).c_str(), &st) == 0) return direct;
  std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(dir.c_str()), closedir);
  if (!handle) return std::nullopt;
  while (dirent* entry = readdir(handle.get())) {
    auto dos_name = DosNameOfHostEntry(entry->d_name);
    if (dos_name && SameNameIgnoringCase(*dos_name, oem_name, Charset::Oem)) return std::string(entry->d_name);
  }
  return std::nullopt;
}

std::optional<ResolvedPath> ResolveDosPath(std::string_view oem) {
  DriveTable& table = Drives();
  ResolvedPath result;
  std::string_view rest = oem;
  if (rest.size() >= 2 && rest[1] == ':') {
    result.drive = table.Find(rest[0]);
    rest.remove_prefix(2);
  } else {
    result.drive = table.Current();
  }
  if (!result.drive || result.drive->host_root.empty()) return std::nullopt;
  if (rest.empty() || !IsSeparator(rest.front())) AppendComponents(result.drive->current_dir, result.components);
  AppendComponents(rest, result.components);

  result.host = result.drive->host_root;
  result.exists = true;
  for (const std::string& component : result.components) {
    std::optional<std::string> found;
    if (result.exists) found = FindHostEntry(result.host, component);
    result.exists = found.has_value();
    result.host_names.push_back(found ? *found : ConvertText(component, Charset::Oem, Charset::Utf8));
    result.host = JoinHost(result.host, result.host_names.back());
  }
  return result;
}

std::optional<std::string> DosPathOfHostPath(std::string_view host) {
  const Drive* best = nullptr;
  size_t best_root_size = 0;
  std::string_view below;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const Drive* drive = Drives().Find(letter);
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
  if (!best) return std::nullopt;
  std::vector<std::string> parts;
  AppendComponents(below, parts);
  std::string dos = std::string(1, best->letter) + ":\\";
  for (size_t i = 0; i < parts.size(); ++i) dos += (i ? "\\" : "") + parts[i];
  return ConvertText(dos, Charset::Utf8, Charset::Ansi);
}
