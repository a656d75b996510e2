/*
 * Supplies the return address that exceptions record as where they were raised.
 */
#include "platform/runtime/exceptions.h"

const void* CallerCodeAddress() { return __builtin_return_address(0); }
