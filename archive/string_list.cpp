/*
 * Keeps the directory's entry lines as a growable array of pointers to length-prefixed heap
 * blocks. StrAddString grows the array by 8 slots when it is full and copies each string into a
 * block of its own. StrEndStrings frees every block and then the array. StrInitStrings only resets
 * the counters.
 */
#include "archive/string_list.h"

#include <cstring>

#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"

PShortString* FList = nullptr;
int32_t FCount = 0;
int32_t FCapacity = 0;

namespace {
constexpr int16_t kGrowth = 8;
}  // namespace

void StrInitStrings() {
  FCount = 0;
  FCapacity = 0;
}

void StrAddString(const ShortString& S) {
  if (FCount == FCapacity) {
    // The check happens only when the array is full, so the count never passes kMaxStrListCount.
    if (FCount >= kMaxStrListCount) throw EOutOfMemory();
    // From capacity 0 the first add gives 8 slots, the ninth gives 16, and so on.
    StrSetCapacity(static_cast<int16_t>(FCount + kGrowth));
  }
  FList[FCount] = NewStrItem(S);
  ++FCount;
}

int32_t StrGetCount() { return FCount; }

ShortString StrGetItem(int16_t Index) {
  PShortString item = FList[Index];
  return ShortString(std::string_view(reinterpret_cast<const char*>(item + 1), item[0]));
}

void StrEndStrings() {
  if (FCount != 0) StrClearList();
  FCount = 0;
  StrSetCapacity(0);
}

// Callers pass at least FCount, since FCount pointers are copied into the new array.
void StrSetCapacity(int16_t NewCapacity) {
  if (NewCapacity != FCapacity) {
    PShortString* list = nullptr;
    if (NewCapacity != 0) {
      // GetMem comes before any change, so a failed allocation leaves the old array and FCapacity
      // as they were.
      list = static_cast<PShortString*>(GetMem(static_cast<size_t>(NewCapacity) * sizeof(PShortString)));
      if (FCount != 0) std::memcpy(list, FList, static_cast<size_t>(FCount) * sizeof(PShortString));
    }
    // With FCapacity 0 there is no array to free, and FList is nil.
    if (FCapacity != 0) FreeMem(FList);
    FList = list;
  }
  FCapacity = NewCapacity;
}

// The block holds size + 1 bytes: the length byte, then the characters with no terminator.
PShortString NewStrItem(const ShortString& AString) {
  auto item = static_cast<PShortString>(GetMem(AString.size() + 1));
  item[0] = static_cast<unsigned char>(AString.size());
  std::memcpy(item + 1, AString.c_str(), AString.size());
  return item;
}

// Frees the blocks but leaves FCount alone; StrEndStrings resets it afterwards.
void StrClearList() {
  for (int32_t i = 0; i < FCount; ++i) {
    FreeMem(FList[i]);
    FList[i] = nullptr;
  }
}
