#include "codec/best_parse.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "codec/position_code.h"
#include "codec/stream_format.h"

namespace codec {
namespace {

constexpr int kMinMatch = THRESHOLD + 1;
// Bytes written per block: the code is priced afresh for each.
constexpr size_t kBlock = 1024;
// Positions looked at per block: the matches of its last bytes may reach on.
constexpr size_t kSpan = kBlock + 2 * F;
constexpr uint32_t kUnreached = std::numeric_limits<uint32_t>::max();

// Prices are in sixteenths of a bit.
constexpr uint32_t kUnitsPerBit = 16;

// The position code of a match `distance` bytes back.
uint32_t PositionCost(int distance) {
  const int upper = (distance - 1) >> kPositionLowBits;
  return (p_len[upper] + kPositionLowBits) * kUnitsPerBit;
}

}  // namespace

BestParser::BestParser(MatchFinder& finder, SymbolWriter& writer)
    : finder_(finder), writer_(writer), ahead_(kSpan), arrival_(kSpan + 1) {
  path_.reserve(kSpan);
}

bool BestParser::AtTail(size_t tail) const { return finder_.InputEnded() && finder_.Available() <= tail; }

void BestParser::Run(size_t tail, const std::function<void()>& after_block) {
  for (;;) {
    Gather(tail);
    if (gathered_ == 0) return;
    const bool last = gathered_ < kSpan;  // the tail stopped the gathering
    PriceSymbols();
    FindCheapest(gathered_);
    const size_t written = WriteSteps(gathered_, last ? gathered_ : kBlock);
    std::move(ahead_.begin() + static_cast<ptrdiff_t>(written), ahead_.begin() + static_cast<ptrdiff_t>(gathered_),
              ahead_.begin());
    gathered_ -= written;
    after_block();
  }
}

// Takes the positions up to a full span, or up to the tail, with their matches.
void BestParser::Gather(size_t tail) {
  while (gathered_ < kSpan && !AtTail(tail)) {
    Ahead& a = ahead_[gathered_++];
    a.byte = finder_.Current();
    Match matches[kMostMatches];
    const int count = finder_.Matches(matches);
    a.count = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
      a.length[i] = static_cast<uint8_t>(matches[i].length);
      a.distance[i] = static_cast<uint16_t>(matches[i].distance);
    }
    finder_.Skip(1);
    finder_.Fill();
  }
}

// The code as it stands prices the block: its code lengths are what the block's
// first symbols will cost, and the tree moves little within one block. Half of
// each price is the plain information content, -log2 of the symbol's share:
// it splits the ties of whole code lengths towards the symbols counted more
// often, which keeps the counts skewed and the codes short.
void BestParser::PriceSymbols() {
  std::array<uint8_t, N_CHAR> length;
  writer_.CodeLengths(length);
  std::array<uint16_t, N_CHAR> count;
  writer_.Counts(count);
  const double total = writer_.TotalCount();
  for (int s = 0; s < N_CHAR; ++s) {
    const double bits = (length[s] + std::log2(total / count[s])) / 2;
    symbol_cost_[s] = static_cast<uint32_t>(bits * kUnitsPerBit + 0.5);
  }
}

// The cheapest way to every position up to `end`, matches cut short at `end`.
void BestParser::FindCheapest(size_t end) {
  std::fill_n(arrival_.begin(), end + 1, Arrival{kUnreached, 0, 0});
  arrival_[0].cost = 0;
  // On a tie the later step wins: the path must end exactly at `end`, and the
  // odd piece that may take (a run of full-length matches does not fit a span)
  // then falls at the end of the path, past what is written, instead of into
  // the block at every block.
  const auto reach = [&](size_t to, uint32_t cost, int length, int distance) {
    if (cost <= arrival_[to].cost) arrival_[to] = {cost, static_cast<uint16_t>(length), static_cast<uint16_t>(distance)};
  };
  for (size_t i = 0; i < end; ++i) {
    const uint32_t base = arrival_[i].cost;
    const Ahead& a = ahead_[i];
    reach(i + 1, base + symbol_cost_[a.byte], 1, 0);
    const int longest = static_cast<int>(std::min<size_t>(a.count ? a.length[a.count - 1] : 0, end - i));
    int m = 0;
    for (int length = kMinMatch; length <= longest; ++length) {
      while (a.length[m] < length) ++m;
      reach(i + length, base + symbol_cost_[MatchSymbol(length)] + PositionCost(a.distance[m]), length,
            a.distance[m]);
    }
  }
}

// Writes the steps of the cheapest path to `end` that start before `limit`;
// returns the position after the last one written.
size_t BestParser::WriteSteps(size_t end, size_t limit) {
  path_.clear();
  for (size_t at = end; at > 0; at -= arrival_[at].length) path_.push_back(at);
  size_t from = 0;
  for (auto to = path_.rbegin(); to != path_.rend() && from < limit; ++to) {
    const Arrival& step = arrival_[*to];
    if (step.length == 1) {
      writer_.PutLiteral(ahead_[from].byte);
    } else {
      writer_.PutMatch(step.length, step.distance);
    }
    from = *to;
  }
  return from;
}

}  // namespace codec
