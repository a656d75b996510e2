#pragma once
// The adaptive Huffman tree shared by the decoder and the encoder: both sides
// must apply exactly the same updates, so there is one implementation.
#include <cstdint>

#include "codec/stream_format.h"

namespace codec {

// freq holds the T nodes, then sentinels of 0xFFFF that stop every upward scan
// (which looks eight positions ahead at a time), then a scratch node with one
// more sentinel above it: counting the scratch node never exchanges anything.
constexpr int kScratchNode = T + 8;
constexpr int kFreqEntries = kScratchNode + 2;

// Views of the three tree arrays, kept in sibling order (frequencies never
// decrease with the position; siblings sit at an even position and the next one).
struct CodeTree {
  uint16_t* freq;  // kFreqEntries entries, see above
  int16_t* son;    // T entries; T + symbol for a leaf, first child for a node
  int16_t* prnt;   // T + N_CHAR entries; parent of a node, or leaf of T + symbol
};

void StartHuff(const CodeTree& tree);
// Counts one more occurrence of `symbol`.
void Update(const CodeTree& tree, int symbol);
void Reconst(const CodeTree& tree);
// The node at c has just been counted up to k, more than its upper neighbour:
// exchanges it with the last node of smaller frequency, keeping sibling order,
// and returns its new position.
int Exchange(const CodeTree& tree, int c, uint16_t k);

// Node that the bit `bit` leads to from the node at `position` (an internal node).
inline int ChildOf(const CodeTree& tree, int position, unsigned bit) {
  return tree.son[position] + static_cast<int>(bit);
}
inline bool IsLeaf(const CodeTree& tree, int position) { return tree.son[position] >= T; }

}  // namespace codec
