#pragma once
// The process-wide string list: the archive directory as entry lines for the
// duration of one extraction run. Items are numbered from 0.
#include <cstdint>

#include "platform/runtime/short_string.h"

// Each item is its own heap block: a length byte, then the characters.
using PShortString = unsigned char*;

extern PShortString* FList;  // nil while the capacity is 0
extern int32_t FCount;
extern int32_t FCapacity;    // 0 or a multiple of 8

// The pointer array once was one 64 KiB block, so the list stops at 16,376
// items; adding one more raises EOutOfMemory like any other exhaustion.
constexpr int32_t kMaxStrListCount = 16376;

void StrInitStrings();
// Raises EOutOfMemory; a failed growth changes nothing, a failed copy keeps
// the grown array and the old count.
void StrAddString(const ShortString& S);
int32_t StrGetCount();
// No range check: Index must lie in 0 .. FCount - 1.
ShortString StrGetItem(int16_t Index);
void StrEndStrings();

// Internals.
void StrSetCapacity(int16_t NewCapacity);
PShortString NewStrItem(const ShortString& AString);
void StrClearList();
