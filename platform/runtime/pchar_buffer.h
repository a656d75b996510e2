#pragma once
// StrPChar: the one process-wide zero-terminated copy of a short string handed
// to Windows functions. Each call replaces the previous buffer, so a pointer is
// good only until the next call anywhere in the program.
#include "platform/runtime/short_string.h"

// Raises EOutOfMemory; the previous buffer is gone by then and the pointer nil.
char* StrPChar(const ShortString& Msg);
void StrPFree();

// The buffer now held (nil before the first call and after StrPFree).
const char* StrPCharBuffer();
