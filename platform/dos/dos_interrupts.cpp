#include "platform/dos/dos_interrupts.h"

#include <cstring>

#include "platform/dos/drive_table.h"

namespace {

const Drive* DriveOfNumber(int number) {
  if (number < 0 || number > 25) return nullptr;
  return Drives().Find(static_cast<char>('A' + number));
}

struct BootSectorShape {
  uint8_t media_descriptor;
  uint8_t fat_count;
};

// What a boot sector of each kind carries in the two bytes that tell a RAM
// disk from a hard disk: one FAT and the fixed-disk descriptor for a RAM disk.
bool ShapeOf(const Drive& drive, BootSectorShape& shape) {
  if (drive.host_root.empty()) return false;  // no medium
  switch (drive.kind) {
    case DriveKind::Fixed: shape = {0xF8, 2}; return true;
    case DriveKind::RamDisk: shape = {0xF8, 1}; return true;
    case DriveKind::Removable: shape = {0xF0, 2}; return true;
    case DriveKind::Remote:
    case DriveKind::CdRom: return false;  // not a block device this way
  }
  return false;
}

}  // namespace

void Interrupt2Fh(DosRegisters& regs) {
  if (regs.ax == 0x1500) {
    uint16_t count = 0, first = 0;
    for (int n = 0; n < 26; ++n) {
      const Drive* d = DriveOfNumber(n);
      if (d && d->kind == DriveKind::CdRom) {
        if (count == 0) first = static_cast<uint16_t>(n);
        ++count;
      }
    }
    regs.bx = count;
    if (count) regs.cx = first;
  } else if (regs.ax == 0x150B) {
    const Drive* d = DriveOfNumber(regs.cx);
    bool cd = d && d->kind == DriveKind::CdRom;
    regs.ax = cd ? 0x5AD8 : 0;
    regs.bx = 0xADAD;
  }
}

bool AbsoluteDiskRead(uint8_t drive, uint16_t sectors, uint32_t first, uint8_t* buffer) {
  const Drive* d = DriveOfNumber(drive);
  BootSectorShape shape{};
  if (!d || !ShapeOf(*d, shape) || sectors == 0) return false;
  std::memset(buffer, 0, static_cast<size_t>(sectors) * 512);
  if (first == 0) {
    static const uint8_t kJump[3] = {0xEB, 0x3C, 0x90};
    std::memcpy(buffer, kJump, 3);
    std::memcpy(buffer + 3, "VORPA1.0", 8);
    buffer[11] = 0x00;  // 512 bytes a sector
    buffer[12] = 0x02;
    buffer[13] = 1;     // sectors a cluster
    buffer[14] = 1;     // reserved sectors
    buffer[16] = shape.fat_count;
    buffer[21] = shape.media_descriptor;
    buffer[510] = 0x55;
    buffer[511] = 0xAA;
  }
  return true;
}
