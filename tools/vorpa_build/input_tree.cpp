/*
 * Turns command-line inputs into a flat list of InputFile records. CollectInputs picks each
 * input's top entry name with TopName and passes it to one TreeWalker. The walker stats each path
 * and either records a file or walks a directory's sorted children, prefixing each child's name
 * with the parent's name and a backslash. Every name goes through AnsiName, which refuses names
 * that do not survive conversion to code page 1252 or that hold a backslash. The walker keeps the
 * device/inode pairs of the directories on its current recursion path so it can refuse a directory
 * that it reaches again through a link.
 */
#include "tools/vorpa_build/input_tree.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/dos/dos_attributes.h"
#include "platform/runtime/charset.h"
#include "console/date_time_value.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const std::string& host_path, const std::string& problem) {
  throw std::runtime_error(host_path + ": " + problem);
}

struct stat StatOf(const std::string& host_path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a file is recorded as that file, and a link to a
  // directory is walked as a directory.
  if (stat(host_path.c_str(), &st) != 0) Refuse(host_path, std::string("cannot read: ") + std::strerror(errno));
  return st;
}

// One name of the path in code page 1252; a character the set lacks would
// come back as something else, and a backslash would split the name in two.
std::string AnsiName(const std::string& utf8, const std::string& host_path) {
  const std::string ansi = ConvertText(utf8, Charset::Utf8, Charset::Ansi);
  // The round trip catches characters that the conversion replaced: if the ANSI text does not
  // convert back to the same UTF-8 bytes, something was lost.
  if (ConvertText(ansi, Charset::Ansi, Charset::Utf8) != utf8)
    Refuse(host_path, "the name is not representable in code page 1252");
  if (ansi.find('\\') != std::string::npos) Refuse(host_path, "the name holds a backslash, which separates directories");
  return ansi;
}

class TreeWalker {
 public:
  explicit TreeWalker(std::vector<InputFile>& out) : out_(out) {}

  void Add(const std::string& host_path, const std::string& entry_name) {
    const struct stat st = StatOf(host_path);
    if (S_ISREG(st.st_mode)) {
      AddFile(host_path, entry_name, st);
    } else if (S_ISDIR(st.st_mode)) {
      // An empty top name (an input such as ".") stays empty so that its children land at the top.
      // Otherwise "docs" becomes the prefix "docs\", and its child "a.txt" becomes "docs\a.txt".
      AddDirectory(host_path, entry_name.empty() ? entry_name : entry_name + '\\', st);
    } else {
      Refuse(host_path, "neither a regular file nor a directory");
    }
  }

 private:
  void AddFile(const std::string& host_path, const std::string& entry_name, const struct stat& st) {
    InputFile file;
    file.host_path = host_path;
    file.entry_name = entry_name;
    file.size = static_cast<uint64_t>(st.st_size);
    // A file whose host attributes cannot be read counts as having none. Only the four DOS bits
    // listed are kept.
    file.attributes = HostDosAttributes(host_path).value_or(0) & (faReadOnly | faHidden | faSysFile | faArchive);
    file.timestamp = DateTimeValueOfHostTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    file.device = st.st_dev;
    file.inode = st.st_ino;
    out_.push_back(std::move(file));
  }

  void AddDirectory(const std::string& host_path, const std::string& prefix, const struct stat& st) {
    const std::pair<dev_t, ino_t> id(st.st_dev, st.st_ino);
    // Only directories on the current recursion path are in the set, because each one is erased
    // when its walk ends. A directory reached twice through links that are not nested is therefore
    // walked twice, not refused.
    if (!open_directories_.insert(id).second) Refuse(host_path, "the directory contains itself through a link");
    std::vector<std::string> names;
    std::error_code error;
    // With an error_code, the iterator does not throw; the loop stops at the first error, which is
    // checked just after the loop.
    for (fs::directory_iterator it(host_path, error), end; !error && it != end; it.increment(error))
      names.push_back(it->path().filename().string());
    if (error) Refuse(host_path, "cannot read the directory: " + error.message());
    // Sorting uses the host's UTF-8 names, compared as unsigned bytes, before any conversion to
    // ANSI.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      const std::string child = (fs::path(host_path) / name).string();
      Add(child, prefix + AnsiName(name, child));
    }
    open_directories_.erase(id);
  }

  std::vector<InputFile>& out_;
  std::set<std::pair<dev_t, ino_t>> open_directories_;
};

// The input's last name, or nothing for a directory given as ".", ".." or "/".
std::string TopName(const std::string& input) {
  const fs::path path(input);
  std::string last = path.filename().string();
  // For "docs/", filename() is empty, so the parent's last part, "docs", is used. For "/", both
  // are empty and the result is "".
  if (last.empty() && path.has_parent_path()) last = path.parent_path().filename().string();  // "docs/"
  if (last.empty() || last == "." || last == "..") return "";
  return AnsiName(last, input);
}

}  // namespace

std::vector<InputFile> CollectInputs(std::span<const std::string> inputs) {
  std::vector<InputFile> files;
  TreeWalker walker(files);
  for (const std::string& input : inputs) {
    const std::string top = TopName(input);
    // An empty top name is accepted only for a directory, since a file needs a non-empty entry
    // name of its own.
    if (top.empty() && !S_ISDIR(StatOf(input).st_mode)) Refuse(input, "not a directory");
    walker.Add(input, top);
  }
  return files;
}
