#pragma once
// The DOS drives as this program sees them: each letter maps to a host
// directory. By default C: is the host's "/" and H: the user's home, so that
// ordinary paths fit what DOS passes on; mounted media get further letters,
// tests make tables of their own. The kind, label and connection name are plain data that the
// drive list shows.
#include <array>
#include <optional>
#include <string>

enum class DriveKind { Removable, Fixed, Remote, CdRom, RamDisk };

struct Drive {
  char letter = 'C';
  std::string host_root;              // host directory; empty: no medium in the drive
  DriveKind kind = DriveKind::Fixed;
  std::optional<std::string> label;   // ANSI, as a volume-label search reports it ("DATA.01")
  std::string connection;             // ANSI network name of a remote drive
  std::string current_dir;            // OEM path below the root, no leading or trailing '\'
};

class DriveTable {
 public:
  // C: is "/", H: $HOME, then the mounted media. The current drive and
  // directory are those of the process's working directory, through the
  // drive that covers it most closely.
  static DriveTable HostDefault();
  // Makes the process's working directory the current drive and directory,
  // through the drive that covers it most closely.
  void EnterWorkingDirectory();

  void Add(Drive drive);  // replaces a drive with the same letter
  // Adds the drive at the first free letter from `first` on; empty when none is free.
  std::optional<char> AddAtFreeLetter(Drive drive, char first = 'D');
  Drive* Find(char letter);
  const Drive* Find(char letter) const;
  char CurrentDrive() const { return current_; }
  bool SetCurrentDrive(char letter);  // false when the letter has no drive
  Drive* Current() { return Find(current_); }

 private:
  std::array<std::optional<Drive>, 26> drives_;
  char current_ = 'C';
};

// The process-wide table (HostDefault until replaced).
DriveTable& Drives();
// Installs a table and returns the one it replaces.
DriveTable ReplaceDriveTable(DriveTable table);
