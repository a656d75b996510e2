#include "codec/match_finder.h"

#include <algorithm>
#include <cstring>

#include "codec/stream_format.h"

namespace codec {
namespace {

constexpr int kMinMatch = THRESHOLD + 1;
static_assert(kLookahead == F + kMinMatch, "a match and the index keys behind it");
static_assert(kMostMatches == F - kMinMatch + 1);
constexpr size_t kChunk = 1 << 16;
constexpr int kHashBits = 15;

}  // namespace

MatchFinder::MatchFinder(ByteReader read)
    : read_(std::move(read)),
      buf_(N + kChunk),
      pos_(N),
      end_(N),
      origin_(0),
      head_(size_t{1} << kHashBits, -1),
      prev_(N, -1) {
  // What the decoder's ring holds before the first byte, oldest first.
  std::fill_n(buf_.begin(), F, uint8_t{0});
  std::fill_n(buf_.begin() + F, N - F, kRingFill);
  Fill();
  for (size_t i = 0; i < static_cast<size_t>(N); ++i) Index(i);
}

void MatchFinder::Fill(size_t wanted) {
  if (ended_ || Available() >= wanted) return;
  Slide();
  while (!ended_ && end_ < buf_.size()) {
    const size_t got = read_(buf_.data() + end_, buf_.size() - end_);
    if (got == 0) ended_ = true;
    end_ += got;
    bytes_read_ += got;
  }
}

// Keeps the window behind the current byte and drops everything older.
void MatchFinder::Slide() {
  const size_t keep_from = pos_ - N;
  std::memmove(buf_.data(), buf_.data() + keep_from, end_ - keep_from);
  origin_ += static_cast<int64_t>(keep_from);
  pos_ -= keep_from;
  end_ -= keep_from;
}

uint32_t MatchFinder::HashAt(size_t index) const {
  const uint32_t key = (uint32_t{buf_[index]} << 16) | (uint32_t{buf_[index + 1]} << 8) | buf_[index + 2];
  return (key * 2654435761u) >> (32 - kHashBits);
}

void MatchFinder::Index(size_t index) {
  if (index + kMinMatch > end_) return;  // too close to the end to start a match
  const uint32_t h = HashAt(index);
  const int64_t position = origin_ + static_cast<int64_t>(index);
  prev_[position & (N - 1)] = head_[h];
  head_[h] = position;
}

void MatchFinder::Skip(size_t count) {
  for (size_t i = 0; i < count; ++i) Index(pos_ + i);
  pos_ += count;
}

Match MatchFinder::Longest() const {
  Match all[kMostMatches];
  const int count = Matches(all);
  return count > 0 ? all[count - 1] : Match{};
}

int MatchFinder::Matches(Match* out) const {
  const int cap = static_cast<int>(std::min<size_t>(F, Available()));
  if (cap < kMinMatch) return 0;
  int count = 0;
  int best = kMinMatch - 1;
  const int64_t here = origin_ + static_cast<int64_t>(pos_);
  const int64_t oldest = here - N;
  const uint8_t* current = buf_.data() + pos_;
  // Every earlier position in the window with the same three bytes is on the
  // chain, nearest first, so each longer match found is the nearest of its length.
  for (int64_t candidate = head_[HashAt(pos_)]; candidate >= oldest;
       candidate = prev_[candidate & (N - 1)]) {
    const uint8_t* earlier = buf_.data() + (candidate - origin_);
    if (earlier[best] != current[best]) continue;
    int length = 0;
    while (length < cap && earlier[length] == current[length]) ++length;
    if (length > best) {
      best = length;
      out[count++] = {length, static_cast<int>(here - candidate)};
      if (length == cap) break;
    }
  }
  return count;
}

}  // namespace codec
