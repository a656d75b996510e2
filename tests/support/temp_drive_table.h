#pragma once
// A drive table of the test's own: every drive is a fresh temporary host
// directory. The table is installed while the object lives (the first drive
// added becomes current) and the previous one comes back afterwards; the
// directories are removed.
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/drive_table.h"

class TempDriveTable {
 public:
  TempDriveTable();
  ~TempDriveTable();
  TempDriveTable(const TempDriveTable&) = delete;
  TempDriveTable& operator=(const TempDriveTable&) = delete;

  // Adds a drive with a medium in it; returns its host root.
  std::string AddDrive(char letter, DriveKind kind = DriveKind::Fixed,
                       std::optional<std::string> label = std::nullopt, std::string connection = "");
  // A drive without a medium (a CD-ROM drive with no disc, say).
  void AddEmptyDrive(char letter, DriveKind kind);

  // Host path of `relative` ('/'-separated, UTF-8) on a drive.
  std::string HostPath(char letter, std::string_view relative = "") const;
  // Writes a host file, creating its directories.
  void WriteHostFile(char letter, std::string_view relative, std::string_view contents) const;
  std::string ReadHostFile(char letter, std::string_view relative) const;
  void MakeHostDir(char letter, std::string_view relative) const;

 private:
  std::string root_;
  DriveTable previous_;
  bool has_drive_ = false;
};
