#pragma once
// Writes symbols in the stream format: adaptive Huffman codes for literals and
// match lengths, the position code behind a match, and at the end the end bit
// with zero padding. Completed bytes collect in bytes() until taken.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "codec/code_tree.h"

namespace codec {

class SymbolWriter {
 public:
  SymbolWriter();

  void PutLiteral(uint8_t byte);
  // A copy of `length` (3..F) bytes starting `distance` (1..N) bytes back.
  void PutMatch(int length, int distance);
  // The end bit and zero bits up to the next byte boundary.
  void Finish();

  // What each symbol's code costs now, in bits: the depth of its leaf.
  void CodeLengths(std::array<uint8_t, N_CHAR>& length) const;
  // How often each symbol has been counted (after the tree's rebuilds), and in all.
  void Counts(std::array<uint16_t, N_CHAR>& count) const;
  uint16_t TotalCount() const { return state_.tree.freq[R]; }

  // True when the stream, ended now, would end in a byte 0x80 whose first bit
  // alone is a complete code: a decoder that tests for the end of input only
  // inside a code would decode a symbol that was never written.
  bool EndIsAmbiguous() const;

  std::vector<uint8_t>& bytes() { return bytes_; }
  uint64_t Symbols() const { return state_.symbols; }

  // Everything needed to take back the symbols written after Save(), provided
  // no bytes were taken from bytes() in between.
  struct Mark;
  Mark Save() const;
  void Restore(const Mark& mark);

 private:
  struct State {
    CodeTree tree;
    uint64_t pending;  // bits not yet making a whole byte, right-aligned
    int pending_bits;
    uint64_t symbols;
  };

  void PutSymbol(int symbol);
  void PutBits(uint64_t bits, int count);

  State state_;
  std::vector<uint8_t> bytes_;
};

struct SymbolWriter::Mark {
  State state;
  size_t byte_count;
};

}  // namespace codec
