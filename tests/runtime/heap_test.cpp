/*
 * Checks heap failure injection. A countdown of 2 lets the first GetMem succeed and makes the
 * second throw EOutOfMemory with the runtime's message and class name. Later requests succeed
 * again, and HeapBlocksInUse returning to its starting count shows the failed request left no
 * block behind.
 */
#include "platform/runtime/heap.h"

#include <gtest/gtest.h>

#include "platform/runtime/exceptions.h"

TEST(Heap, InjectedFailureHitsExactlyTheNthRequestAndLeaksNothing) {
  int64_t before = HeapBlocksInUse();
  SetHeapFailureCountdown(2);
  void* first = GetMem(10);
  try {
    GetMem(10);
    FAIL() << "the second request should have failed";
  } catch (const EOutOfMemory& e) {
    EXPECT_EQ(e.Message(), "Out of memory");
    EXPECT_STREQ(e.ClassName(), "EOutOfMemory");
  }
  void* third = GetMem(10);  // failing is one-shot
  FreeMem(first);
  FreeMem(third);
  EXPECT_EQ(HeapBlocksInUse(), before);
}
