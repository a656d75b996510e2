/*
 * Checks names in one pass, in input order, with two maps keyed by the name upper-cased through
 * AnsiUpperChar. One map holds file entries, the other every folder prefix seen so far. Each name
 * is tested against earlier files and earlier folders, and each of its folders against earlier
 * files, so a clash is caught whichever entry comes first.
 */
#include "tools/vorpa_build/entry_name_clashes.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/runtime/charset.h"

namespace {

std::string Shown(const std::string& ansi) { return ConvertText(ansi, Charset::Ansi, Charset::Utf8); }

std::string Folded(std::string name) {
  for (char& c : name) c = AnsiUpperChar(c);
  return name;
}

}  // namespace

void RefuseClashingNames(const std::vector<InputFile>& files) {
  // Both by upper-case name: the file, and the first file each folder was seen in.
  std::map<std::string, const InputFile*> file_names;
  std::map<std::string, const InputFile*> folder_names;
  for (const InputFile& f : files) {
    const std::string key = Folded(f.entry_name);
    if (auto [it, fresh] = file_names.emplace(key, &f); !fresh)
      throw std::runtime_error(f.host_path + ": its entry name " + Shown(f.entry_name) + " is already taken by " +
                               it->second->host_path);
    if (auto it = folder_names.find(key); it != folder_names.end())
      throw std::runtime_error(f.host_path + ": its entry name " + Shown(f.entry_name) + " is a folder of " +
                               it->second->host_path + " in the archive");
    // Prefixes are cut at each backslash after the first character: for "A\B\C" they are "A" and
    // "A\B".
    for (size_t slash = key.find('\\', 1); slash != std::string::npos; slash = key.find('\\', slash + 1)) {
      const std::string folder = key.substr(0, slash);
      if (auto it = file_names.find(folder); it != file_names.end())
        throw std::runtime_error(f.host_path + ": its folder " + Shown(f.entry_name.substr(0, slash)) +
                                 " is the entry of the file " + it->second->host_path + " in the archive");
      folder_names.emplace(folder, &f);
    }
  }
}
