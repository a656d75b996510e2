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

// Counts one more occurrence of `symbol`, just decoded: `below` are the
// positions walked under the indexed levels, root side first, and `heap` is the
// heap index of the indexed node the walk started from them (or ended on).
void CountDecoded(const CodeTree& tree, const CodeTreeIndex& index, int symbol, std::span<const int16_t> below,
                  unsigned heap);
// The same for a symbol whose walk is not at hand.
void CountSymbol(const CodeTree& tree, const CodeTreeIndex& index, int symbol);

}  // namespace codec
