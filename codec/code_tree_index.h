#pragma once
// The decoder's index into the top levels of the code tree, kept in step with
// every exchange and rebuild. A node at depth d <= kIndexDepth whose code is c
// sits at heap index (1 << d) | c, and a leaf above the last row is repeated
// under itself in that row. So the next kIndexDepth bits of the stream find in
// one lookup where a walk from the root gets to, and the ancestors of an
// indexed node are found by halving its index instead of chasing parent links
// one load after another.
#include <cstdint>
#include <span>

#include "codec/code_tree.h"

namespace codec {

constexpr int kIndexDepth = 7;
constexpr unsigned kIndexRow = 1u << kIndexDepth;  // heap index of the last row's first entry
constexpr int kIndexEntries = 2 << kIndexDepth;

struct CodeTreeIndex {
  uint16_t* entry;    // kIndexEntries: node | depth << 10 by heap index; entry[0] is the scratch node
  uint8_t* index_of;  // T: heap index of the node at a position, 0 below the indexed levels
};

// Lays the index out afresh, after StartHuff or Reconst.
void BuildIndex(const CodeTree& tree, const CodeTreeIndex& index);

// Where a walk from the root gets with the next kIndexDepth bits: a leaf, or
// the internal node on the last row; and how many of the bits that took.
struct IndexedNode {
  int node;
  unsigned depth;
};
inline IndexedNode FindIndexed(const CodeTreeIndex& index, unsigned bits) {
  const uint16_t e = index.entry[kIndexRow | bits];
  return {e & 0x3FF, static_cast<unsigned>(e >> 10)};
}

// Counts the node at position c, which has just reached k, more than its
// upper neighbour: exchanges it and counts on up to the root.
void CountOnAfterExchange(const CodeTree& tree, const CodeTreeIndex& index, int c, uint16_t k);

// Counts the node at heap index `heap` and its ancestors. Always kIndexDepth + 1
// steps, whatever the depth: past the root the index reaches entry 0, the
// scratch node, so the loop has no exit to mispredict.
inline void CountFromHeap(const CodeTree& tree, const CodeTreeIndex& index, unsigned heap) {
#pragma GCC unroll 8
  for (int step = 0; step <= kIndexDepth; ++step) {
    const int c = index.entry[heap] & 0x3FF;
    const uint16_t k = ++tree.freq[c];
    if (k > tree.freq[c + 1]) [[unlikely]] {
      CountOnAfterExchange(tree, index, c, k);
      return;
    }
    heap >>= 1;
  }
}

// Counts one more occurrence of `symbol`, whose walk is not at hand.
void CountSymbol(const CodeTree& tree, const CodeTreeIndex& index, int symbol);

// Counts one more occurrence of `symbol`, just decoded: `below` are the
// positions walked under the indexed levels, root side first, and `heap` is the
// heap index of the indexed node the walk started from them (or ended on).
inline void CountDecoded(const CodeTree& tree, const CodeTreeIndex& index, int symbol,
                         std::span<const int16_t> below, unsigned heap) {
  if (tree.freq[R] == MAX_FREQ) [[unlikely]] {
    CountSymbol(tree, index, symbol);
    return;
  }
  for (size_t i = below.size(); i-- > 0;) {
    const int c = below[i];
    const uint16_t k = ++tree.freq[c];
    if (k > tree.freq[c + 1]) {
      CountOnAfterExchange(tree, index, c, k);
      return;
    }
  }
  CountFromHeap(tree, index, heap);
}

}  // namespace codec
