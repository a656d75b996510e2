// The shared code tree and the position code tables.
#include "codec/code_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "codec/position_code.h"

namespace codec_test {
namespace {

using namespace codec;

struct TreeArrays {
  std::vector<uint16_t> freq = std::vector<uint16_t>(T + 1);
  std::vector<int16_t> son = std::vector<int16_t>(T);
  std::vector<int16_t> prnt = std::vector<int16_t>(T + N_CHAR);
  CodeTree View() { return {freq.data(), son.data(), prnt.data()}; }
  bool operator==(const TreeArrays&) const = default;
};

// Sibling order, consistent links, and each node the sum of its children.
void ExpectWellFormed(TreeArrays& t) {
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

// The positions from the root to the symbol's leaf.
std::vector<int16_t> PathTo(TreeArrays& t, int symbol) {
  int node = t.prnt[symbol + T];
  std::vector<int16_t> path = {static_cast<int16_t>(node)};
  while (node != R) {
    node = t.prnt[node];
    path.insert(path.begin(), static_cast<int16_t>(node));
  }
  return path;
}

TEST(CodeTree, InitialTreeIsWellFormed) {
  TreeArrays t;
  StartHuff(t.View());
  ExpectWellFormed(t);
  EXPECT_EQ(t.freq[R], N_CHAR);
  EXPECT_EQ(t.prnt[R], 0);
  for (int s = 0; s < N_CHAR; ++s) EXPECT_EQ(t.prnt[s + T], s);
}

TEST(CodeTree, RebuildHalvesLeafFrequenciesRoundingUp) {
  TreeArrays t;
  StartHuff(t.View());
  // Leaf frequencies 7, 3 and 2 for three symbols, 1 for all others.
  for (int i = 0; i < 6; ++i) Update(t.View(), 'a');
  for (int i = 0; i < 2; ++i) Update(t.View(), 'b');
  Update(t.View(), 'c');
  Reconst(t.View());
  ExpectWellFormed(t);
  const auto leaf_freq = [&](int s) { return t.freq[t.prnt[s + T]]; };
  EXPECT_EQ(leaf_freq('a'), 4);
  EXPECT_EQ(leaf_freq('b'), 2);
  EXPECT_EQ(leaf_freq('c'), 1);
  EXPECT_EQ(leaf_freq('d'), 1);
}

TEST(CodeTree, FirstRebuildComesWithThe32455thSymbol) {
  TreeArrays t;
  StartHuff(t.View());
  std::mt19937 rng(1);
  for (int n = 1; n <= 32454; ++n) Update(t.View(), static_cast<int>(rng() % 40));
  EXPECT_EQ(t.freq[R], MAX_FREQ);
  Update(t.View(), 7);
  EXPECT_LT(t.freq[R], MAX_FREQ / 2 + N_CHAR);
  ExpectWellFormed(t);
}

TEST(CodeTree, UpdateAlongTheWalkedPathEqualsUpdateAlongParentLinks) {
  TreeArrays with_path, without;
  StartHuff(with_path.View());
  StartHuff(without.View());
  std::mt19937 rng(5);
  for (int n = 0; n < 200000; ++n) {
    // Skewed and shifting symbol mix: many exchanges and several rebuilds.
    const int symbol = static_cast<int>((rng() % 3 == 0 ? rng() % N_CHAR : (n / 5000) * 7 + rng() % 9) % N_CHAR);
    const std::vector<int16_t> path = PathTo(with_path, symbol);
    Update(with_path.View(), symbol, path);
    Update(without.View(), symbol);
    if (n % 997 == 0) {
      ASSERT_TRUE(with_path == without) << n;
    }
  }
  EXPECT_TRUE(with_path == without);
  ExpectWellFormed(without);
}

TEST(PositionCode, DecodingTablesHaveTheirRuns) {
  const struct {
    int first_value, last_value, length;
  } groups[] = {{0, 0, 3}, {1, 3, 4}, {4, 11, 5}, {12, 23, 6}, {24, 47, 7}, {48, 63, 8}};
  int index = 0;
  for (const auto& g : groups) {
    for (int v = g.first_value; v <= g.last_value; ++v) {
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
    const int pattern = p_code[v] << (8 - p_len[v]);
    EXPECT_EQ(d_code[pattern], v);
    EXPECT_EQ(d_len[pattern], p_len[v]);
  }
}

}  // namespace
}  // namespace codec_test
