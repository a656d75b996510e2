#pragma once
// The adaptive Huffman tree shared by the decoder and the encoder: both sides
// must apply exactly the same updates, so there is one implementation.
#include <cstddef>
#include <cstdint>

#include "codec/stream_format.h"

namespace codec {

// freq holds the T nodes, then sentinels of 0xFFFF that stop every upward scan
// (which looks up to kSearchStride positions ahead).
constexpr int kSearchStride = 16;
constexpr int kFreqEntries = T + kSearchStride;

// The three tree arrays, kept in sibling order (frequencies never decrease
// with the position; siblings sit at an even position and the next one). One
// block: a node's entries are reached from one base address, and a tree is
// one allocation.
struct CodeTree {
  uint16_t freq[kFreqEntries];  // see above
  int16_t son[T];               // T + symbol for a leaf, first child for a node
  int16_t prnt[T + N_CHAR];     // parent of a node, or leaf of T + symbol
};

void StartHuff(CodeTree& tree);
void Reconst(CodeTree& tree);
// The node at c is being counted up to k, more than its upper neighbour's
// frequency: exchanges it with the last node of smaller frequency, keeping
// sibling order, and returns its new position, where it now counts k.
int Exchange(CodeTree& tree, int c, uint16_t k);

// Counts one more occurrence of the symbol whose leaf is at position `leaf`:
// that node and every node above it, exchanging where sibling order needs it.
// Inline: the decoder runs it for every symbol.
inline void UpdateFromLeaf(CodeTree& tree, int leaf) {
  ptrdiff_t c = leaf;
  do {
    // Counting up breaks sibling order exactly when the node ties with its
    // upper neighbour; asking before the increment saves a load.
    const uint16_t f = tree.freq[c];
    if (f >= tree.freq[c + 1]) [[unlikely]] {
      c = Exchange(tree, static_cast<int>(c), static_cast<uint16_t>(f + 1));
    } else {
      tree.freq[c] = static_cast<uint16_t>(f + 1);
    }
    c = tree.prnt[c];
  } while (c != 0);
}

// Counts one more occurrence of `symbol`, rebuilding first when the root is full.
inline void Update(CodeTree& tree, int symbol) {
  if (tree.freq[R] == MAX_FREQ) [[unlikely]] Reconst(tree);
  UpdateFromLeaf(tree, tree.prnt[symbol + T]);
}

}  // namespace codec
