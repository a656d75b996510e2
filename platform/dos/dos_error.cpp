/*
 * Maps host errno values onto the few DOS codes used here, and raises EInOutError with a code in
 * its message.
 */
#include "platform/dos/dos_error.h"

#include <cerrno>
#include <string>

#include "platform/runtime/exceptions.h"

int16_t DosErrorOfErrno(int error) {
  switch (error) {
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    case EBADF: return kDosInvalidHandle;
    // Every other errno, EACCES and EEXIST included, becomes access denied.
    default: return kDosAccessDenied;
  }
}

void RaiseInOutError(int16_t dos_error) { throw EInOutError("I/O error " + std::to_string(dos_error)); }
