#pragma once
// Code tree arrays owned by a test, and the invariants every tree must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "codec/code_tree.h"

namespace codec_test {

using namespace codec;

// A tree owned by a test, zeroed like the decoder's.
struct TreeArrays : CodeTree {
  TreeArrays() : CodeTree{} {}
};

// Sibling order, consistent links, and each node the sum of its children.
inline void ExpectWellFormed(TreeArrays& t) {
  for (int p = 0; p + 1 < T; ++p) ASSERT_LE(t.freq[p], t.freq[p + 1]) << p;
  ASSERT_EQ(t.freq[T], 0xFFFF);
  uint32_t leaves = 0;
  for (int p = 0; p < T; ++p) {
    const int s = t.son[p];
    if (s >= T) {
      ASSERT_EQ(t.prnt[s], p);
      leaves += t.freq[p];
    } else {
      ASSERT_TRUE(s < p && s % 2 == 0) << p;
      ASSERT_EQ(t.prnt[s], p);
      ASSERT_EQ(t.prnt[s + 1], p);
      ASSERT_EQ(t.freq[p], t.freq[s] + t.freq[s + 1]) << p;
    }
  }
  ASSERT_EQ(t.freq[R], leaves);
}

}  // namespace codec_test
