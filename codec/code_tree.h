#pragma once
// The adaptive Huffman tree shared by the decoder and the encoder: both sides
// must apply exactly the same updates, so there is one implementation.
#include <cstdint>
#include <span>

#include "codec/stream_format.h"

namespace codec {

// Views of the three tree arrays, kept in sibling order (frequencies never
// decrease with the position; siblings sit at an even position and the next one).
struct CodeTree {
  uint16_t* freq;  // T + 1 entries; freq[T] is a sentinel 0xFFFF
  int16_t* son;    // T entries; T + symbol for a leaf, first child for a node
  int16_t* prnt;   // T + N_CHAR entries; parent of a node, or leaf of T + symbol
};

void StartHuff(const CodeTree& tree);
// Counts one more occurrence of `symbol`. `path` may hold the positions from the
// root down to the symbol's leaf as the tree stood before: both coders have just
// walked it, and following it saves chasing parent links one by one. The result
// is the same with or without it.
void Update(const CodeTree& tree, int symbol, std::span<const int16_t> path = {});
void Reconst(const CodeTree& tree);

// Node that the bit `bit` leads to from the node at `position` (an internal node).
inline int ChildOf(const CodeTree& tree, int position, unsigned bit) {
  return tree.son[position] + static_cast<int>(bit);
}
inline bool IsLeaf(const CodeTree& tree, int position) { return tree.son[position] >= T; }

}  // namespace codec
