#pragma once
// DOS error codes the services report, negated in a failed handle result and
// carried in the EInOutError message.
#include <cstdint>

constexpr int16_t kDosFileNotFound = 2, kDosPathNotFound = 3, kDosTooManyOpenFiles = 4,
                  kDosAccessDenied = 5, kDosInvalidHandle = 6, kDosInvalidDrive = 15,
                  kDosNoMoreFiles = 18;

// The DOS error code closest to a host errno value.
int16_t DosErrorOfErrno(int error);

// Raises EInOutError "I/O error <code>".
[[noreturn]] void RaiseInOutError(int16_t dos_error);
