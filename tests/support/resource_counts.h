#pragma once
// What a run may take and must give back: heap blocks of the runtime, open file
// descriptors of the process, GDI objects. Compare a snapshot before and after.
#include <cstdint>

#include "platform/win16/gdi/device.h"

struct ResourceCounts {
  int64_t heap_blocks = 0;
  int open_files = 0;
  GdiObjectCounts gdi;
  bool operator==(const ResourceCounts&) const = default;
};

ResourceCounts CurrentResourceCounts();

// Descriptors listed in /proc/self/fd, less the one the listing itself holds.
int OpenFileCount();
