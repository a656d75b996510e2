// GetDriveType, GetWinFlags, SetErrorMode and WNetGetConnection over the DOS
// drive table.
#include <cstring>

#include "platform/dos/drive_table.h"
#include "platform/win16/kernel.h"
#include "platform/win16/kernel/system_flags.h"

namespace {
// Bits GetWinFlags reports on every call: protected mode, a 386 processor and enhanced mode.
// WF_WINNT joins them only while SetRunningOnWindowsNt has turned it on.
constexpr DWORD WF_PMODE = 0x0001, WF_CPU386 = 0x0004, WF_ENHANCED = 0x0020;
constexpr UINT WN_MORE_DATA = 0x0003, WN_BAD_LOCALNAME = 0x0033, WN_NOT_CONNECTED = 0x0030;
bool g_windows_nt = false;
// The mode last given to SetErrorMode, handed back by the next call; it starts at 0.
UINT g_error_mode = 0;
}  // namespace

void SetRunningOnWindowsNt(bool on) { g_windows_nt = on; }

// drive counts from 0 for A, so 2 asks for C. A number outside 0..25, or a letter the drive table
// lacks, gives 0. RAM disks report as fixed drives.
UINT GetDriveType(int drive) {
  if (drive < 0 || drive > 25) return 0;
  const Drive* d = Drives().Find(static_cast<char>('A' + drive));
  if (!d) return 0;
  switch (d->kind) {
    case DriveKind::Removable: return DRIVE_REMOVABLE;
    case DriveKind::Fixed:
    case DriveKind::RamDisk: return DRIVE_FIXED;
    case DriveKind::Remote:
    case DriveKind::CdRom: return DRIVE_REMOTE;  // the CD-ROM extension's drives look like network drives
  }
  return 0;
}

DWORD GetWinFlags() { return WF_PMODE | WF_CPU386 | WF_ENHANCED | (g_windows_nt ? WF_WINNT : 0); }

UINT SetErrorMode(UINT mode) {
  UINT previous = g_error_mode;
  g_error_mode = mode;
  return previous;
}

// local_name must be exactly a letter and a colon, such as "F:". When remote_name or size is null,
// or *size is too small, *size (when given) gets the length needed with the terminator and
// WN_MORE_DATA comes back. For example, a 12-character connection needs 13.
UINT WNetGetConnection(const char* local_name, char* remote_name, UINT* size) {
  if (!local_name || std::strlen(local_name) != 2 || local_name[1] != ':') return WN_BAD_LOCALNAME;
  const Drive* d = Drives().Find(local_name[0]);
  if (!d) return WN_BAD_LOCALNAME;
  if (d->kind != DriveKind::Remote || d->connection.empty()) return WN_NOT_CONNECTED;
  if (!size || !remote_name || *size < d->connection.size() + 1) {
    if (size) *size = static_cast<UINT>(d->connection.size() + 1);
    return WN_MORE_DATA;
  }
  std::memcpy(remote_name, d->connection.c_str(), d->connection.size() + 1);
  return WN_SUCCESS;
}
