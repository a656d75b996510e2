// The shared code tree and the position code tables.
#include "codec/code_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "codec/position_code.h"
#include "tests/codec/tree_arrays.h"

namespace codec_test {
namespace {

using namespace codec;

// Each leaf starts with frequency 1, so the root's count equals N_CHAR, and leaf s, stored at s+T,
// first points to node s.
TEST(CodeTree, InitialTreeIsWellFormed) {
  TreeArrays t;
  StartHuff(t);
  ExpectWellFormed(t);
  EXPECT_EQ(t.freq[R], N_CHAR);
  EXPECT_EQ(t.prnt[R], 0);
  for (int s = 0; s < N_CHAR; ++s) EXPECT_EQ(t.prnt[s + T], s);
}

TEST(CodeTree, RebuildHalvesLeafFrequenciesRoundingUp) {
  TreeArrays t;
  StartHuff(t);
  // Leaf frequencies 7, 3 and 2 for three symbols, 1 for all others.
  for (int i = 0; i < 6; ++i) Update(t, 'a');
  for (int i = 0; i < 2; ++i) Update(t, 'b');
  Update(t, 'c');
  Reconst(t);
  ExpectWellFormed(t);
  // Reads a leaf's count through its parent link, because the rebuild moves nodes.
  const auto leaf_freq = [&](int s) { return t.freq[t.prnt[s + T]]; };
  // Halving by rounding up gives 7→4, 3→2, 2→1 and 1→1.
  EXPECT_EQ(leaf_freq('a'), 4);
  EXPECT_EQ(leaf_freq('b'), 2);
  EXPECT_EQ(leaf_freq('c'), 1);
  EXPECT_EQ(leaf_freq('d'), 1);
}

TEST(CodeTree, FirstRebuildComesWithThe32455thSymbol) {
  TreeArrays t;
  StartHuff(t);
  std::mt19937 rng(1);
  for (int n = 1; n <= 32454; ++n) Update(t, static_cast<int>(rng() % 40));
  EXPECT_EQ(t.freq[R], MAX_FREQ);
  Update(t, 7);
  // The next update rebuilds, so the root drops to about half, with room for each leaf's
  // rounding-up.
  EXPECT_LT(t.freq[R], MAX_FREQ / 2 + N_CHAR);
  ExpectWellFormed(t);
}

TEST(PositionCode, DecodingTablesHaveTheirRuns) {
  const struct {
    int first_value, last_value, length;
  } groups[] = {{0, 0, 3}, {1, 3, 4}, {4, 11, 5}, {12, 23, 6}, {24, 47, 7}, {48, 63, 8}};
  int index = 0;
  for (const auto& g : groups) {
    for (int v = g.first_value; v <= g.last_value; ++v) {
      // A code of length L fills 2^(8-L) entries; for example, value 0 at length 3 fills 32
      // entries. The groups sum to 32+48+64+48+48+16=256.
      for (int k = 0; k < (1 << (8 - g.length)); ++k, ++index) {
        ASSERT_EQ(d_code[index], v) << index;
        ASSERT_EQ(d_len[index], g.length) << index;
      }
    }
  }
  EXPECT_EQ(index, 256);
}

TEST(PositionCode, EncodingTablesInvertTheDecodingTables) {
  for (int v = 0; v < 64; ++v) {
    // Shifting the code to the top of 8 bits gives the first entry of its run.
    const int pattern = p_code[v] << (8 - p_len[v]);
    EXPECT_EQ(d_code[pattern], v);
    EXPECT_EQ(d_len[pattern], p_len[v]);
  }
}

}  // namespace
}  // namespace codec_test
