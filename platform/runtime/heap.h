#pragma once
// The runtime heap: every block the program takes goes through here, so that
// exhaustion is one exception class (EOutOfMemory) and tests can make the n-th
// request fail to prove that every path releases what it took.
#include <cstddef>
#include <cstdint>

void* GetMem(size_t size);  // throws EOutOfMemory
void FreeMem(void* block);  // nullptr is ignored

// Test hook: the request numbered `countdown` from now fails (1 = the next one);
// 0 switches failing off. Returns the number of requests made so far.
void SetHeapFailureCountdown(uint64_t countdown);
uint64_t HeapRequestCount();
int64_t HeapBlocksInUse();

// Owning pointer for a heap block, released on every path.
template <typename T>
class HeapBlock {
 public:
  explicit HeapBlock(size_t count) : p_(static_cast<T*>(GetMem(count * sizeof(T)))) {}
  ~HeapBlock() { FreeMem(p_); }
  HeapBlock(const HeapBlock&) = delete;
  HeapBlock& operator=(const HeapBlock&) = delete;
  T* get() const { return p_; }
  T& operator[](size_t i) const { return p_[i]; }

 private:
  T* p_;
};
