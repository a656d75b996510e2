/*
 * Gives a test a drive table of its own in a fresh mkdtemp directory. Construction swaps in an
 * empty table and keeps the previous one. AddDrive creates a host directory per letter and
 * registers it, and the file helpers map a letter and a relative path to root_/letter/relative.
 * Destruction reinstalls the previous table, gives write access back throughout the tree and
 * removes it.
 */
#include "tests/support/temp_drive_table.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDriveTable::TempDriveTable() : previous_(ReplaceDriveTable(DriveTable{})) {
  std::string templ = (fs::temp_directory_path() / "vorpa-drives-XXXXXX").string();
  // mkdtemp overwrites the six X's inside templ's buffer, so templ then names the directory it
  // created.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  root_ = templ;
}

TempDriveTable::~TempDriveTable() {
  ReplaceDriveTable(std::move(previous_));
  // Tests make files and directories read-only; give write access back so all can go.
  std::error_code ec;
  // Errors go to ec instead of throwing, so the destructor cannot throw. A failing step ends the
  // walk, and remove_all is still tried.
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(root_, ec);
}

std::string TempDriveTable::AddDrive(char letter, DriveKind kind, std::optional<std::string> label,
                                     std::string connection) {
  std::string host_root = root_ + "/" + letter;
  fs::create_directories(host_root);
  Drives().Add(Drive{letter, host_root, kind, std::move(label), std::move(connection), ""});
  // Only the first drive added becomes current. Later AddDrive calls leave the current drive
  // alone.
  if (!has_drive_) Drives().SetCurrentDrive(letter);
  has_drive_ = true;
  return host_root;
}

void TempDriveTable::AddEmptyDrive(char letter, DriveKind kind) {
  // No host directory is created. The empty host root and missing label describe a drive with no
  // medium.
  Drives().Add(Drive{letter, "", kind, std::nullopt, "", ""});
}

std::string TempDriveTable::HostPath(char letter, std::string_view relative) const {
  std::string path = root_ + "/" + letter;
  // An empty relative path gives the drive root with no trailing slash, for example root_/C.
  if (!relative.empty()) path += "/" + std::string(relative);
  return path;
}

void TempDriveTable::WriteHostFile(char letter, std::string_view relative, std::string_view contents) const {
  fs::path path = HostPath(letter, relative);
  fs::create_directories(path.parent_path());
  // The temporary stream writes and closes at the end of this statement, so the file is complete
  // when the call returns.
  std::ofstream(path, std::ios::binary) << contents;
}

std::string TempDriveTable::ReadHostFile(char letter, std::string_view relative) const {
  std::ifstream in(HostPath(letter, relative), std::ios::binary);
  std::ostringstream out;
  // A file that cannot be opened produces an empty string rather than an error.
  out << in.rdbuf();
  return out.str();
}

void TempDriveTable::MakeHostDir(char letter, std::string_view relative) const {
  fs::create_directories(HostPath(letter, relative));
}
