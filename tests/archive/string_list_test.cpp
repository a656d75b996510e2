/*
 * Tests the global string list. It grows eight slots at a time, keeps copies in order and frees
 * everything at the end. On allocation failure it throws EOutOfMemory and the list stays usable.
 * The fixture records the heap block count before StrInitStrings and compares it after
 * StrEndStrings.
 */
#include "archive/string_list.h"

#include <gtest/gtest.h>

#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/int_text.h"

namespace {

class StringList : public ::testing::Test {
 protected:
  void SetUp() override {
    blocks_before_ = HeapBlocksInUse();
    StrInitStrings();
  }
  void TearDown() override {
    StrEndStrings();
    EXPECT_EQ(HeapBlocksInUse(), blocks_before_) << "the list leaked heap blocks";
  }
  int64_t blocks_before_ = 0;
};

}  // namespace

TEST_F(StringList, GrowsEightSlotsAtATimeAndKeepsItemsInOrder) {
  for (int i = 0; i < 8; ++i) StrAddString(IntToStr(i));
  // The first add allocates eight slots, and the ninth item grows the array to 16.
  EXPECT_EQ(FCapacity, 8);
  StrAddString("8");
  EXPECT_EQ(FCapacity, 16);
  for (int i = 9; i < 52; ++i) StrAddString(IntToStr(i));
  EXPECT_EQ(StrGetCount(), 52);
  // 52 items need seven rounds of eight slots: capacity 56.
  EXPECT_EQ(FCapacity, 56);
  for (int16_t i = 0; i < 52; ++i) EXPECT_EQ(StrGetItem(i), IntToStr(i));
}

TEST_F(StringList, ItemsAreCopiesOfTheWholeShortString) {
  ShortString longest(std::string(255, 'x'));
  StrAddString(longest);
  StrAddString("");
  EXPECT_EQ(StrGetItem(0), longest);
  EXPECT_EQ(StrGetItem(1), "");
}

TEST_F(StringList, EndOnAnUnusedListLeavesItNil) {
  // Ending a list that never grew leaves the globals at nil and zero.
  StrEndStrings();
  EXPECT_EQ(FList, nullptr);
  EXPECT_EQ(FCount, 0);
  EXPECT_EQ(FCapacity, 0);
}

TEST_F(StringList, EndReleasesEveryItemAndTheArray) {
  for (int i = 0; i < 20; ++i) StrAddString("item");
  StrEndStrings();
  EXPECT_EQ(FList, nullptr);
  EXPECT_EQ(FCapacity, 0);
  EXPECT_EQ(HeapBlocksInUse(), blocks_before_);
}

TEST_F(StringList, FailedGrowthChangesNothingFailedCopyKeepsTheGrownArray) {
  for (int i = 0; i < 8; ++i) StrAddString("a");
  PShortString* array = FList;
  SetHeapFailureCountdown(1);  // the growth of the array
  // The throw comes before any change, so the list keeps its array, capacity 8 and count 8.
  EXPECT_THROW(StrAddString("b"), EOutOfMemory);
  EXPECT_EQ(FList, array);
  EXPECT_EQ(FCapacity, 8);
  EXPECT_EQ(FCount, 8);

  SetHeapFailureCountdown(2);  // the array grows, the item copy fails
  EXPECT_THROW(StrAddString("b"), EOutOfMemory);
  // The grown 16-slot array is kept even though the copy failed, and the next add fills slot 8.
  EXPECT_EQ(FCapacity, 16);
  EXPECT_EQ(FCount, 8);
  StrAddString("c");
  EXPECT_EQ(StrGetItem(8), "c");
}

TEST_F(StringList, StopsAtItsLimitWithOutOfMemory) {
  // Fills the list to kMaxStrListCount. The next add throws instead of growing, and the count
  // stays at the limit.
  for (int32_t i = 0; i < kMaxStrListCount; ++i) StrAddString("e");
  EXPECT_EQ(FCapacity, kMaxStrListCount);
  EXPECT_THROW(StrAddString("one too many"), EOutOfMemory);
  EXPECT_EQ(StrGetCount(), kMaxStrListCount);
}
