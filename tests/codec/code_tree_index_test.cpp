// The decoder's index into the code tree: counting through it changes the tree
// exactly as the plain update does, and the index stays what a fresh build of
// it would be, through exchanges at every depth and through rebuilds.
#include "codec/code_tree_index.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/codec/tree_arrays.h"

namespace codec_test {
namespace {

struct IndexArrays {
  std::vector<uint16_t> entry = std::vector<uint16_t>(kIndexEntries);
  std::vector<uint8_t> index_of = std::vector<uint8_t>(T);
  CodeTreeIndex View() { return {entry.data(), index_of.data()}; }
};

// The symbol's code, right-aligned, and its length.
std::pair<uint32_t, int> CodeOf(TreeArrays& t, int symbol) {
  uint32_t code = 0;
  int length = 0;
  for (int p = t.prnt[symbol + T]; p != R; p = t.prnt[p]) code |= static_cast<uint32_t>(p - t.son[t.prnt[p]]) << length++;
  return {code, length};
}

// What the decoder does with a code: look up its first bits, walk the rest,
// count the symbol. Returns the symbol found.
int DecodeAndCount(TreeArrays& t, IndexArrays& x, uint32_t code, int length) {
  const auto bit = [&](int i) { return i < length ? (code >> (length - 1 - i)) & 1 : 0u; };
  unsigned prefix = 0;
  for (int i = 0; i < kIndexDepth; ++i) prefix = prefix << 1 | bit(i);
  const IndexedNode start = FindIndexed(x.View(), prefix);
  int node = start.node;
  std::vector<int16_t> below;
  for (int i = static_cast<int>(start.depth); t.son[node] < T; ++i) {
    node = t.son[node] + static_cast<int>(bit(i));
    below.push_back(static_cast<int16_t>(node));
  }
  const int symbol = t.son[node] - T;
  const unsigned heap = below.empty() ? (kIndexRow | prefix) >> (kIndexDepth - start.depth) : kIndexRow | prefix;
  CountDecoded(t.View(), x.View(), symbol, below, heap);
  return symbol;
}

// The index as a fresh build over the same tree would make it, in every entry
// that is ever read.
void ExpectIndexCurrent(TreeArrays& t, IndexArrays& x) {
  IndexArrays fresh;
  BuildIndex(t.View(), fresh.View());
  ASSERT_EQ(x.index_of, fresh.index_of);
  for (unsigned h = kIndexRow; h < static_cast<unsigned>(kIndexEntries); ++h) ASSERT_EQ(x.entry[h], fresh.entry[h]) << h;
  for (int p = 0; p < T; ++p) {
    if (x.index_of[p] != 0) {
      ASSERT_EQ(x.entry[x.index_of[p]] & 0x3FF, p) << p;
    }
  }
}

// One tree counted the plain way, one through its index, from the same start.
struct Twins {
  TreeArrays plain, indexed;
  IndexArrays x;
  Twins() {
    StartHuff(plain.View());
    StartHuff(indexed.View());
    BuildIndex(indexed.View(), x.View());
  }
};

// Every prefix of the index's width leads where a walk from the root does: on
// the initial tree (leaves on depths 8 and 9 only) and on a skewed one with
// leaves high up.
TEST(CodeTreeIndex, LookupEndsWhereAWalkFromTheRootEnds) {
  TreeArrays t;
  StartHuff(t.View());
  for (const int skewed_symbols : {0, 3000}) {
    for (int n = 0; n < skewed_symbols; ++n) Update(t.View(), n % 2 == 0 ? 'e' : (n % 3 == 0 ? ' ' : 't'));
    IndexArrays x;
    BuildIndex(t.View(), x.View());
    bool saw_leaf = false;
    for (unsigned prefix = 0; prefix < kIndexRow; ++prefix) {
      int node = R;
      unsigned depth = 0;
      while (t.son[node] < T && depth < kIndexDepth) {
        node = t.son[node] + static_cast<int>((prefix >> (kIndexDepth - 1 - depth)) & 1);
        ++depth;
      }
      saw_leaf = saw_leaf || depth < kIndexDepth;
      const IndexedNode found = FindIndexed(x.View(), prefix);
      ASSERT_EQ(found.node, node) << skewed_symbols << " " << prefix;
      ASSERT_EQ(found.depth, depth) << skewed_symbols << " " << prefix;
    }
    EXPECT_EQ(saw_leaf, skewed_symbols > 0);
  }
}

// Symbol mixes that make shallow and deep leaves, exchanges near the root and
// far below it, and several rebuilds.
TEST(CodeTreeIndex, CountingThroughTheIndexMatchesThePlainUpdate) {
  struct Mix {
    const char* name;
    int symbols;
    int (*next)(std::mt19937&, int);
  };
  const Mix mixes[] = {
      {"skewed and shifting", 120000,
       [](std::mt19937& rng, int n) {
         return static_cast<int>((rng() % 3 == 0 ? rng() % N_CHAR : (n / 5000) * 7 + rng() % 9) % N_CHAR);
       }},
      {"one symbol, then all", 70000,
       [](std::mt19937& rng, int n) { return n < 40000 ? 'x' : static_cast<int>(rng() % N_CHAR); }},
      {"uniform", 70000, [](std::mt19937& rng, int) { return static_cast<int>(rng() % N_CHAR); }},
      {"geometric", 90000,
       [](std::mt19937& rng, int) {
         int s = 0;
         while (s < N_CHAR - 1 && rng() % 4 != 0) ++s;
         return s;
       }},
  };
  for (const Mix& mix : mixes) {
    SCOPED_TRACE(mix.name);
    Twins t;
    std::mt19937 rng(11);
    for (int n = 0; n < mix.symbols; ++n) {
      const int symbol = mix.next(rng, n);
      const auto [code, length] = CodeOf(t.indexed, symbol);
      ASSERT_EQ(DecodeAndCount(t.indexed, t.x, code, length), symbol) << n;
      Update(t.plain.View(), symbol);
      if (n % 211 == 0 || n > mix.symbols - 50) {
        ASSERT_TRUE(t.indexed.SameNodes(t.plain)) << n;
        ExpectIndexCurrent(t.indexed, t.x);
      }
    }
    ExpectWellFormed(t.indexed);
  }
}

TEST(CodeTreeIndex, CountingASymbolWithoutItsWalkMatchesThePlainUpdate) {
  Twins t;
  std::mt19937 rng(3);
  for (int n = 0; n < 80000; ++n) {
    const int symbol = static_cast<int>(rng() % 2 == 0 ? rng() % 12 : rng() % N_CHAR);
    CountSymbol(t.indexed.View(), t.x.View(), symbol);
    Update(t.plain.View(), symbol);
  }
  EXPECT_TRUE(t.indexed.SameNodes(t.plain));
  ExpectIndexCurrent(t.indexed, t.x);
}

}  // namespace
}  // namespace codec_test
