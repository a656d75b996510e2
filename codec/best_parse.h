#pragma once
// The best parse: literals and matches chosen by what they cost under the
// adaptive code. The input goes in blocks; for each block the code lengths the
// tree gives at its start price every literal and match, and the cheapest path
// through the block's positions is written. The matches of the positions ahead
// are gathered first, so memory stays fixed whatever the input size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "codec/match_finder.h"
#include "codec/symbol_writer.h"

namespace codec {

class BestParser {
 public:
  BestParser(MatchFinder& finder, SymbolWriter& writer);

  // Parses and writes until the finder stands at the tail: the input has ended
  // and at most `tail` bytes are left, which the caller writes. `after_block`
  // runs after every block (the caller hands on what was written).
  void Run(size_t tail, const std::function<void()>& after_block);

 private:
  // A position ahead: its byte and the matches starting there.
  struct Ahead {
    uint8_t byte;
    uint8_t count;
    uint16_t distance[kMostMatches];  // for lengths[i]
    uint8_t length[kMostMatches];     // increasing
  };
  // The cheapest way found to reach a position of the block.
  struct Arrival {
    uint32_t cost;
    uint16_t length;  // of the last step: 1 for a literal
    uint16_t distance;
  };

  bool AtTail(size_t tail) const;
  void Gather(size_t tail);
  void PriceSymbols();
  void FindCheapest(size_t end);
  size_t WriteSteps(size_t end, size_t limit);

  MatchFinder& finder_;
  SymbolWriter& writer_;
  std::vector<Ahead> ahead_;        // positions from the next one to write on
  size_t gathered_ = 0;             // how many of them hold their matches
  std::vector<Arrival> arrival_;
  std::array<uint32_t, N_CHAR> symbol_cost_{};
  std::vector<size_t> path_;
};

}  // namespace codec
