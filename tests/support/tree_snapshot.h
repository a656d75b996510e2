#pragma once
// Everything below a host directory: relative path -> digest of the contents
// (size and hash), "<dir>" for a directory. Two snapshots show what a run created, changed or removed.
#include <map>
#include <string>

using TreeSnapshot = std::map<std::string, std::string>;

TreeSnapshot SnapshotTree(const std::string& root);

// The paths that differ between two snapshots (added, removed or changed).
std::map<std::string, std::string> TreeChanges(const TreeSnapshot& before, const TreeSnapshot& after);
