// The KERNEL's 16-bit handle file I/O over the DOS handle services. Errors
// come back as HFILE_ERROR (-1), as the program expects.
#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_handles.h"
#include "platform/win16/kernel.h"

namespace {
// The DOS layer reports failure as a negative result. Every negative value becomes HFILE_ERROR, so
// callers see only -1, while counts, positions and handles pass through unchanged.
LONG ErrorAsMinusOne(LONG result) { return result < 0 ? HFILE_ERROR : result; }
}  // namespace

HFILE _lopen(const char* path, int mode) {
  // A null path goes to DOS as an empty string, so DOS never receives a null pointer.
  return static_cast<HFILE>(ErrorAsMinusOne(DosOpen(path ? path : "", static_cast<uint8_t>(mode))));
}

HFILE _lcreat(const char* path, int attributes) {
  HFILE file = static_cast<HFILE>(ErrorAsMinusOne(DosCreate(path ? path : "")));
  // Attributes are set only after the create succeeds, and only when some are asked for. The
  // outcome of setting them does not change the handle returned.
  if (file != HFILE_ERROR && attributes != 0) DosSetAttributes(path, static_cast<uint16_t>(attributes));
  return file;
}

LONG _llseek(HFILE file, LONG offset, int origin) { return ErrorAsMinusOne(DosSeek(file, offset, origin)); }
LONG _hread(HFILE file, void* buffer, LONG count) { return ErrorAsMinusOne(DosRead(file, buffer, count)); }
LONG _hwrite(HFILE file, const void* buffer, LONG count) { return ErrorAsMinusOne(DosWrite(file, buffer, count)); }
HFILE _lclose(HFILE file) { return static_cast<HFILE>(ErrorAsMinusOne(DosClose(file))); }
