#pragma once
// The files that go into an archive, from the command line's inputs, with
// their entry names and what the directory records of them.
//
// Order: inputs in command-line order; a directory contributes every file of
// its tree, depth first, the names of each directory sorted bytewise (files
// and subdirectories mixed). Directories are not entries of their own, so an
// empty directory leaves no trace. An input contributes under its last name
// (a tree "src/docs" holding "a.txt" gives "docs\a.txt"); a directory given
// as "." or ".." (or ending in "/.") contributes its contents at the top.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct InputFile {
  std::string host_path;
  std::string entry_name;  // ANSI, backslashes between directories
  uint64_t size = 0;
  int32_t attributes = 0;  // read-only, hidden, system, archive
  long double timestamp = 0;  // modification time in local time, as a date-time value
  uint64_t device = 0;  // which file it is, whatever its name
  uint64_t inode = 0;
};

// Throws std::runtime_error naming the file: an input that cannot be read or
// is neither a file nor a directory, a name not representable in code page
// 1252 or holding a backslash, a directory that contains itself.
std::vector<InputFile> CollectInputs(std::span<const std::string> inputs);
