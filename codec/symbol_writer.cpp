/*
 * Turns literals and matches into stream bits. Each symbol's code is read off the adaptive code
 * tree and the tree is then updated, so a symbol's code depends on every symbol written before it.
 * Bits gather in the pending field until whole bytes move to bytes_. Save and Restore copy the
 * whole state (tree, pending bits, count) with the byte count, so a run of symbols can be taken
 * back and written another way.
 */
#include "codec/symbol_writer.h"

#include "codec/position_code.h"

namespace codec {

SymbolWriter::SymbolWriter() : state_{} { StartHuff(state_.tree); }

void SymbolWriter::PutBits(uint64_t bits, int count) {
  state_.pending = (state_.pending << count) | bits;
  state_.pending_bits += count;
  while (state_.pending_bits >= 8) {
    state_.pending_bits -= 8;
    bytes_.push_back(static_cast<uint8_t>(state_.pending >> state_.pending_bits));
  }
  // After the loop fewer than 8 bits remain; the mask drops the bits already sent, e.g. 3 pending
  // plus 7 new bits send one byte and keep 2.
  state_.pending &= (uint64_t{1} << state_.pending_bits) - 1;
}

void SymbolWriter::PutSymbol(int symbol) {
  // The code is the path from the root to the leaf; collect it leaf first.
  CodeTree& tree = state_.tree;
  uint64_t code = 0;
  int length = 0;
  // The bit nearest the leaf is found first and goes lowest, so PutBits, which sends the highest
  // bit first, emits the path root first.
  for (int node = tree.prnt[symbol + T]; node != R; node = tree.prnt[node]) {
    // A parent's two children sit at son and son + 1, so any node other than son is the second
    // child and costs a 1 bit.
    const bool second_child = node != tree.son[tree.prnt[node]];
    code |= uint64_t{second_child} << length;
    ++length;
  }
  PutBits(code, length);
  // The tree changes only after the code is written, so each code reflects the counts of the
  // earlier symbols.
  Update(tree, symbol);
  ++state_.symbols;
}

void SymbolWriter::CodeLengths(std::array<uint8_t, N_CHAR>& length) const {
  // A parent lies above its children, so one pass downward from the root
  // reaches every node after its parent.
  const CodeTree& tree = state_.tree;
  std::array<uint8_t, T> depth;
  depth[R] = 0;
  for (int p = R; p >= 0; --p) {
    const int first = tree.son[p];
    if (first >= T) {
      length[first - T] = depth[p];
    } else {
      depth[first] = depth[first + 1] = static_cast<uint8_t>(depth[p] + 1);
    }
  }
}

void SymbolWriter::Counts(std::array<uint16_t, N_CHAR>& count) const {
  const CodeTree& tree = state_.tree;
  for (int s = 0; s < N_CHAR; ++s) count[s] = tree.freq[tree.prnt[s + T]];
}

void SymbolWriter::PutLiteral(uint8_t byte) { PutSymbol(byte); }

void SymbolWriter::PutMatch(int length, int distance) {
  PutSymbol(MatchSymbol(length));
  // Distance 100 becomes position 99: upper value 1 is sent as its 4-bit code 2, then 35 in 6
  // plain bits.
  const int position = distance - 1;
  const int upper = position >> kPositionLowBits;
  PutBits(p_code[upper], p_len[upper]);
  PutBits(position & ((1 << kPositionLowBits) - 1), kPositionLowBits);
}

void SymbolWriter::Finish() {
  PutBits(1, 1);
  if (state_.pending_bits > 0) PutBits(0, 8 - state_.pending_bits);
}

bool SymbolWriter::EndIsAmbiguous() const {
  // Only the root's second child is reached by a lone 1 bit, which is what Finish writes first at
  // a byte boundary.
  const int second_child_of_root = state_.tree.son[R] + 1;
  return state_.pending_bits == 0 && state_.tree.son[second_child_of_root] >= T;
}

SymbolWriter::Mark SymbolWriter::Save() const { return {state_, bytes_.size()}; }

void SymbolWriter::Restore(const Mark& mark) {
  state_ = mark.state;
  bytes_.resize(mark.byte_count);
}

}  // namespace codec
