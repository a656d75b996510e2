#pragma once
// The two DOS-level services the drive list reaches directly: the CD-ROM
// extension's multiplex interrupt and the absolute disk read. Both answer from
// the drive table; the boot sector is made up from the drive's kind.
#include <cstdint>

struct DosRegisters {
  uint16_t ax = 0;
  uint16_t bx = 0;
  uint16_t cx = 0;
  uint16_t dx = 0;
  bool carry = false;
};

// Interrupt 2Fh, CD-ROM extension functions: AX=1500h installation check (BX:
// number of CD-ROM letters, CX: the first one), AX=150Bh drive check (CX: drive
// number, 0 for A; AX nonzero and BX=ADADh when it is a CD-ROM drive). Other
// functions leave the registers as they were.
void Interrupt2Fh(DosRegisters& regs);

// Interrupt 25h: reads `sectors` sectors from logical sector `first` of drive
// `drive` (0 for A) into `buffer` (512 bytes a sector). False is a set carry flag.
bool AbsoluteDiskRead(uint8_t drive, uint16_t sectors, uint32_t first, uint8_t* buffer);
