#include "codec/encoder.h"

#include <cstring>
#include <stdexcept>

#include "codec/best_parse.h"
#include "codec/stream_format.h"
#include "codec/symbol_writer.h"

namespace codec {
namespace {

constexpr int kMinMatch = THRESHOLD + 1;
// The last bytes of the input are parsed as a whole, with room to choose a
// different parse there; long enough to hold at least one full match.
constexpr size_t kTailBytes = 2 * F;
constexpr size_t kFlushBytes = 1 << 16;
constexpr int kTailParseBudget = 1 << 14;

// The lazy rule: a literal first when no match starts here, or when the next
// byte starts a longer one.
bool LiteralFirst(const Match& here, const Match& next) {
  return here.length < kMinMatch || (here.length < F && next.length > here.length);
}

// One parse step: a literal (length 1, distance 0) or a match.
struct Step {
  int length;
  int distance;
};

class StreamEncoder {
 public:
  StreamEncoder(const ByteReader& read, const ByteWriter& write) : finder_(read), write_(write) {}

  EncodeTotals Run(Parse parse) {
    if (parse == Parse::kBest) {
      BestParser(finder_, writer_).Run(kTailBytes, [this] { HandOnWhenFull(); });
    } else {
      while (!InTail()) {
        ParseStep();
        HandOnWhenFull();
        finder_.Fill();
      }
    }
    EncodeTail();
    writer_.Finish();
    HandOn();
    return {finder_.BytesRead(), bytes_out_, writer_.Symbols()};
  }

 private:
  bool InTail() const { return finder_.InputEnded() && finder_.Available() <= kTailBytes; }

  void ParseStep() {
    const Match here = carried_.length ? carried_ : finder_.Longest();
    carried_ = {};
    if (here.length < kMinMatch) {
      writer_.PutLiteral(finder_.Current());
      finder_.Skip(1);
      return;
    }
    if (here.length < F) {
      const uint8_t byte = finder_.Current();
      finder_.Skip(1);
      const Match next = finder_.Longest();
      if (LiteralFirst(here, next)) {
        writer_.PutLiteral(byte);
        carried_ = next;
        return;
      }
      writer_.PutMatch(here.length, here.distance);
      finder_.Skip(here.length - 1);
      return;
    }
    writer_.PutMatch(here.length, here.distance);
    finder_.Skip(here.length);
  }

  // The tail: the same parse, but over a table of the matches at every tail
  // position, so that another parse can be tried when the first would end
  // ambiguously.
  void EncodeTail() {
    carried_ = {};
    while (finder_.Available() > 0) {
      tail_bytes_.push_back(finder_.Current());
      tail_matches_.push_back(finder_.Longest());
      finder_.Skip(1);
    }
    HandOn();
    tail_start_ = writer_.Save();
    std::vector<Step> steps;
    int budget = kTailParseBudget;
    if (!SearchTail(0, steps, budget)) throw std::runtime_error("no unambiguous end found for the stream");
  }

  // Parse options at tail position i, the lazy rule's choice first, then
  // shorter matches, then a literal.
  std::vector<Step> OptionsAt(size_t i) const {
    const Match& here = tail_matches_[i];
    const Match next = i + 1 < tail_matches_.size() ? tail_matches_[i + 1] : Match{};
    std::vector<Step> options;
    const bool literal_first = LiteralFirst(here, next);
    if (literal_first) options.push_back({1, 0});
    for (int length = here.length; length >= kMinMatch; --length) options.push_back({length, here.distance});
    if (!literal_first) options.push_back({1, 0});
    return options;
  }

  // Depth first over the parses of the tail, the last choices varied first.
  bool SearchTail(size_t i, std::vector<Step>& steps, int& budget) {
    if (i == tail_bytes_.size()) return --budget >= 0 && TryTail(steps);
    for (const Step& option : OptionsAt(i)) {
      steps.push_back(option);
      if (SearchTail(i + option.length, steps, budget)) return true;
      steps.pop_back();
      if (budget <= 0) return false;
    }
    return false;
  }

  bool TryTail(const std::vector<Step>& steps) {
    writer_.Restore(tail_start_);
    size_t i = 0;
    for (const Step& step : steps) {
      if (step.length == 1) {
        writer_.PutLiteral(tail_bytes_[i]);
      } else {
        writer_.PutMatch(step.length, step.distance);
      }
      i += step.length;
    }
    return !writer_.EndIsAmbiguous();
  }

  void HandOnWhenFull() {
    if (writer_.bytes().size() >= kFlushBytes) HandOn();
  }

  void HandOn() {
    std::vector<uint8_t>& bytes = writer_.bytes();
    if (!bytes.empty()) write_(bytes.data(), bytes.size());
    bytes_out_ += bytes.size();
    bytes.clear();
  }

  MatchFinder finder_;
  const ByteWriter& write_;
  SymbolWriter writer_;
  Match carried_;
  uint64_t bytes_out_ = 0;
  std::vector<uint8_t> tail_bytes_;
  std::vector<Match> tail_matches_;
  SymbolWriter::Mark tail_start_{};
};

}  // namespace

EncodeTotals Encode(const ByteReader& read, const ByteWriter& write, Parse parse) {
  return StreamEncoder(read, write).Run(parse);
}

std::vector<uint8_t> EncodeBytes(std::span<const uint8_t> data, Parse parse) {
  size_t offset = 0;
  std::vector<uint8_t> out;
  Encode(
      [&](uint8_t* dest, size_t capacity) {
        const size_t count = std::min(capacity, data.size() - offset);
        if (count > 0) std::memcpy(dest, data.data() + offset, count);
        offset += count;
        return count;
      },
      [&](const uint8_t* src, size_t count) { out.insert(out.end(), src, src + count); }, parse);
  return out;
}

}  // namespace codec
