#include "tests/support/tree_snapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TreeSnapshot SnapshotTree(const std::string& root) {
  TreeSnapshot tree;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string relative = fs::relative(it->path(), root).string();
    if (it->is_directory() && !it->is_symlink()) {
      tree[relative] = "<dir>";
      continue;
    }
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    tree[relative] = contents.str();
  }
  return tree;
}

std::map<std::string, std::string> TreeChanges(const TreeSnapshot& before, const TreeSnapshot& after) {
  std::map<std::string, std::string> changes;
  for (const auto& [path, contents] : after) {
    auto old = before.find(path);
    if (old == before.end()) changes[path] = "added";
    else if (old->second != contents) changes[path] = "changed";
  }
  for (const auto& [path, contents] : before)
    if (!after.contains(path)) changes[path] = "removed";
  return changes;
}
