/*
 * StrPChar keeps a single heap buffer. Each call frees the previous buffer and returns a fresh
 * NUL-terminated copy, StrPCharBuffer reports the current one, and StrPFree releases it, leaving
 * nullptr. When the new allocation fails, the old buffer is already freed and the pointer stays
 * nullptr, so no block is left over.
 */
#include "platform/runtime/pchar_buffer.h"

#include <gtest/gtest.h>

#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"

namespace {

TEST(StrPChar, EachCallReleasesThePreviousBuffer) {
  int64_t before = HeapBlocksInUse();
  char* first = StrPChar("first");
  EXPECT_STREQ(first, "first");
  char* second = StrPChar("second one");
  EXPECT_STREQ(second, "second one");
  EXPECT_EQ(StrPCharBuffer(), second);
  // One block above the start means only the second buffer is live.
  EXPECT_EQ(HeapBlocksInUse(), before + 1) << "the first buffer must be gone";
  StrPFree();
  EXPECT_EQ(StrPCharBuffer(), nullptr);
  EXPECT_EQ(HeapBlocksInUse(), before);
}

TEST(StrPChar, FailedAllocationLeavesTheBufferNil) {
  int64_t before = HeapBlocksInUse();
  StrPChar("held");
  // A countdown of 1 fails the very next request, which is the copy of "lost".
  SetHeapFailureCountdown(1);
  EXPECT_THROW(StrPChar("lost"), EOutOfMemory);
  EXPECT_EQ(StrPCharBuffer(), nullptr);
  EXPECT_EQ(HeapBlocksInUse(), before);
}

}  // namespace
