#include "codec/code_tree_index.h"

namespace codec {

namespace {

static_assert(kIndexEntries <= 256, "heap indexes are kept in bytes");
static_assert(T < 1024 && kScratchNode < 1024, "positions take the low 10 bits of an entry");

int DepthOf(unsigned heap) { return 31 - __builtin_clz(heap); }

uint16_t EntryFor(int position, int depth) { return static_cast<uint16_t>(position | depth << 10); }

// The nodes under the position p had indexes; they have none any more.
void ForgetBelow(const CodeTree& tree, const CodeTreeIndex& index, int p) {
  const int first = tree.son[p];
  if (first >= T) return;
  for (int q = first; q <= first + 1; ++q) {
    if (index.index_of[q] != 0) {
      index.index_of[q] = 0;
      ForgetBelow(tree, index, q);
    }
  }
}

// Lays out the subtree at position p from heap index `heap` down. `sank`: the
// subtree sat higher before, so nodes now under the last row may still hold
// the indexes they had.
void Place(const CodeTree& tree, const CodeTreeIndex& index, int p, unsigned heap, bool sank) {
  index.index_of[p] = static_cast<uint8_t>(heap);
  const int depth = DepthOf(heap);
  const uint16_t e = EntryFor(p, depth);
  index.entry[heap] = e;
  const int first = tree.son[p];
  if (first < T && depth < kIndexDepth) {
    Place(tree, index, first, heap * 2, sank);
    Place(tree, index, first + 1, heap * 2 + 1, sank);
    return;
  }
  // A leaf above the last row stands for all its row entries; the rows between
  // are never read under a leaf.
  const int rest = kIndexDepth - depth;
  const unsigned row = heap << rest;
  for (unsigned i = 0; i < (1u << rest); ++i) index.entry[row + i] = e;
  if (sank) ForgetBelow(tree, index, p);
}

// The subtree at position p has just arrived from elsewhere; p keeps its heap
// index, 0 if it lies under the indexed levels.
void Arrived(const CodeTree& tree, const CodeTreeIndex& index, int p, unsigned heap, bool sank) {
  if (heap != 0) {
    Place(tree, index, p, heap, sank);
  } else {
    ForgetBelow(tree, index, p);
  }
}

// The nodes at positions c and l have just been exchanged, so the subtrees under
// them have changed places; positions keep their depths.
void Refit(const CodeTree& tree, const CodeTreeIndex& index, int c, int l) {
  const unsigned hc = index.index_of[c];
  const unsigned hl = index.index_of[l];
  const int dc = hc != 0 ? DepthOf(hc) : kIndexDepth + 1;
  const int dl = hl != 0 ? DepthOf(hl) : kIndexDepth + 1;
  Arrived(tree, index, c, hc, dc > dl);
  Arrived(tree, index, l, hl, dl > dc);
}

int ExchangeIndexed(const CodeTree& tree, const CodeTreeIndex& index, int c, uint16_t k) {
  const int l = Exchange(tree, c, k);
  if ((index.index_of[c] | index.index_of[l]) != 0) Refit(tree, index, c, l);
  return l;
}

// Counts from the node at position c up to the root: parent links until the
// indexed levels, halved heap indexes from there.
void CountFrom(const CodeTree& tree, const CodeTreeIndex& index, int c) {
  while (index.index_of[c] == 0) {
    const uint16_t k = ++tree.freq[c];
    if (k > tree.freq[c + 1]) c = ExchangeIndexed(tree, index, c, k);
    c = tree.prnt[c];
  }
  CountFromHeap(tree, index, index.index_of[c]);
}

}  // namespace

void BuildIndex(const CodeTree& tree, const CodeTreeIndex& index) {
  for (int p = 0; p < T; ++p) index.index_of[p] = 0;
  index.entry[0] = EntryFor(kScratchNode, 0);
  Place(tree, index, R, 1, false);
}

void CountOnAfterExchange(const CodeTree& tree, const CodeTreeIndex& index, int c, uint16_t k) {
  CountFrom(tree, index, tree.prnt[ExchangeIndexed(tree, index, c, k)]);
}

void CountSymbol(const CodeTree& tree, const CodeTreeIndex& index, int symbol) {
  if (tree.freq[R] == MAX_FREQ) {
    Reconst(tree);
    BuildIndex(tree, index);
  }
  CountFrom(tree, index, tree.prnt[symbol + T]);
}

}  // namespace codec
