/*
 * Takes a snapshot of runtime heap blocks, open descriptors and GDI object counts, so a test can
 * compare snapshots from before and after a run.
 */
#include "tests/support/resource_counts.h"

#include <dirent.h>

#include "platform/runtime/heap.h"

int OpenFileCount() {
  DIR* dir = opendir("/proc/self/fd");
  // A process without /proc yields -1, which still compares equal between two snapshots.
  if (!dir) return -1;
  int count = 0;
  while (const dirent* entry = readdir(dir))
    if (entry->d_name[0] != '.') ++count;
  closedir(dir);
  // The descriptor opendir holds while listing is itself in /proc/self/fd, so it is taken off the
  // count.
  return count - 1;
}

ResourceCounts CurrentResourceCounts() { return {HeapBlocksInUse(), OpenFileCount(), GetGdiObjectCounts()}; }
