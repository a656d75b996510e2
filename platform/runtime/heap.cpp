/*
 * Wraps malloc and free to count every request and the blocks still held, and can make one chosen
 * request throw EOutOfMemory.
 */
#include "platform/runtime/heap.h"

#include <cstdlib>

#include "platform/runtime/exceptions.h"

namespace {
uint64_t g_requests = 0;
uint64_t g_fail_at = 0;  // request number that fails, 0 = never
int64_t g_in_use = 0;
}  // namespace

void* GetMem(size_t size) {
  ++g_requests;
  // The countdown fires once and is then cleared; the failed request still counts.
  if (g_fail_at != 0 && g_requests == g_fail_at) {
    g_fail_at = 0;
    throw EOutOfMemory(CallerCodeAddress());
  }
  // A zero size asks for one byte, so a null result only ever means the heap is exhausted.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw EOutOfMemory(CallerCodeAddress());
  ++g_in_use;
  return p;
}

void FreeMem(void* block) {
  if (!block) return;
  std::free(block);
  --g_in_use;
}

void SetHeapFailureCountdown(uint64_t countdown) {
  g_fail_at = countdown == 0 ? 0 : g_requests + countdown;
}

uint64_t HeapRequestCount() { return g_requests; }
int64_t HeapBlocksInUse() { return g_in_use; }
