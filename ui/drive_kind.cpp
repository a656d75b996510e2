// Telling the kind of a drive: GetDriveType's answer, refined into CD-ROM
// drives (served by the CD-ROM extension) and RAM disks (by their boot sector).
#include <array>
#include <cstdint>

#include "platform/dos/dos_interrupts.h"
#include "platform/win16/kernel.h"
#include "ui/drive_list.h"

namespace {
constexpr uint16_t kCdRomInstallationCheck = 0x1500, kCdRomDriveCheck = 0x150B;
constexpr size_t kSectorSize = 512;
constexpr size_t kFatCountOffset = 0x10, kMediaDescriptorOffset = 0x15;
constexpr uint8_t kFixedDiskMedia = 0xF8;
}  // namespace

int FindDriveType(int DriveNum) {
  int kind = static_cast<int>(GetDriveType(DriveNum));
  if (kind == DRIVE_FIXED || kind == DRIVE_REMOTE) {
    if (IsCDROM(DriveNum)) {
      kind = DRIVE_CDROM;
    } else if (kind == DRIVE_FIXED && !(GetWinFlags() & WF_WINNT) && IsRAMDrive(DriveNum)) {
      // Windows NT refuses absolute disk reads, so its drives are never asked.
      kind = DRIVE_RAMDISK;
    }
  }
  return kind;
}

bool IsCDROM(int DriveNum) {
  DosRegisters regs;
  regs.ax = kCdRomInstallationCheck;
  regs.bx = 0;
  Interrupt2Fh(regs);
  // Without the extension the answer is what the installation check left in AL.
  if (regs.bx != 0) {
    regs.ax = kCdRomDriveCheck;
    regs.cx = static_cast<uint16_t>(DriveNum);
    Interrupt2Fh(regs);
  }
  return LOBYTE(regs.ax) != 0;
}

bool IsRAMDrive(int DriveNum) {
  std::array<uint8_t, kSectorSize> boot_sector{};
  if (!AbsoluteDiskRead(static_cast<uint8_t>(DriveNum), 1, 0, boot_sector.data())) return false;
  return boot_sector[kMediaDescriptorOffset] == kFixedDiskMedia && boot_sector[kFatCountOffset] == 1;
}
