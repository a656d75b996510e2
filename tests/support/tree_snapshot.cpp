/*
 * Records a host tree as a map from each path, relative to the root, to a digest, and compares two
 * such maps. Directories map to "<dir>". Every other entry, symlinks included, maps to its size
 * and 64-bit FNV-1a hash of the contents. TreeChanges labels each path that differs as added,
 * changed or removed, so two snapshots show what a run did to a tree.
 */
#include "tests/support/tree_snapshot.h"

#include <filesystem>
#include <fstream>
#include <cstdint>

namespace fs = std::filesystem;

namespace {

// Size and a 64-bit FNV-1a hash, read in chunks: targets may be gigabytes.
std::string ContentsDigest(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The standard 64-bit FNV-1a offset basis, used with the FNV prime below.
  uint64_t hash = 14695981039346656037u, size = 0;
  char chunk[1 << 16];
  // Each full chunk passes the first test. The final short read sets failbit, but gcount still
  // reports its bytes, so it is hashed as well. A 70,000-byte file reads as 65,536 and then 4,464
  // bytes.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    // FNV-1a order: each byte is XORed into the hash before multiplying by the prime.
    for (std::streamsize i = 0; i < in.gcount(); ++i) hash = (hash ^ static_cast<uint8_t>(chunk[i])) * 1099511628211u;
    size += static_cast<uint64_t>(in.gcount());
  }
  // Size and hash together as text, for example "5:123…", so files of equal hash but different
  // length still differ.
  return std::to_string(size) + ":" + std::to_string(hash);
}

}  // namespace

TreeSnapshot SnapshotTree(const std::string& root) {
  TreeSnapshot tree;
  std::error_code ec;
  // Iteration errors end the walk quietly, so a missing root gives an empty snapshot.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string relative = fs::relative(it->path(), root).string();
    // A symlink to a directory is not recursed into. It is digested through the link like a file.
    if (it->is_directory() && !it->is_symlink()) {
      tree[relative] = "<dir>";
      continue;
    }
    tree[relative] = ContentsDigest(it->path());
  }
  return tree;
}

std::map<std::string, std::string> TreeChanges(const TreeSnapshot& before, const TreeSnapshot& after) {
  std::map<std::string, std::string> changes;
  for (const auto& [path, contents] : after) {
    auto old = before.find(path);
    // Paths only in after are added, and paths in both with different digests are changed.
    if (old == before.end()) changes[path] = "added";
    else if (old->second != contents) changes[path] = "changed";
  }
  // A second pass finds paths that exist only in before.
  for (const auto& [path, contents] : before)
    if (!after.contains(path)) changes[path] = "removed";
  return changes;
}
