#pragma once
// Finds, at the current input position, the longest match within the window of
// the N bytes before it. Input is read in chunks through a callback, so memory
// stays bounded whatever the input size. The window starts out holding what a
// decoder's ring holds at the start of a run, so matches may reach into it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace codec {

// Stores up to `capacity` next input bytes at `dest`; returns how many, 0 at the end.
using ByteReader = std::function<size_t(uint8_t* dest, size_t capacity)>;

struct Match {
  int length = 0;    // 0 when no match of the minimum length exists
  int distance = 0;  // 1..N bytes back
};

// A match and the bytes behind it that decide the next parse step.
constexpr size_t kLookahead = 63;
// Matches() lists at most one match per length.
constexpr int kMostMatches = 58;

class MatchFinder {
 public:
  explicit MatchFinder(ByteReader read);

  // Reads ahead so that at least `wanted` bytes from the current one are
  // buffered, input permitting (by default a full-length match and its successors).
  void Fill(size_t wanted = kLookahead);
  bool InputEnded() const { return ended_; }
  size_t Available() const { return end_ - pos_; }  // buffered bytes from the current one
  uint8_t Current() const { return buf_[pos_]; }
  uint64_t BytesRead() const { return bytes_read_; }

  Match Longest() const;
  // Every match worth having here: for each length that a match nearer than all
  // longer ones reaches, the nearest; lengths increasing. Returns the count
  // (at most kMostMatches) written to `out`.
  int Matches(Match* out) const;
  // Moves past `count` bytes (at most Available()), entering them into the index.
  void Skip(size_t count);

 private:
  uint32_t HashAt(size_t index) const;
  void Index(size_t index);
  void Slide();

  ByteReader read_;
  std::vector<uint8_t> buf_;
  size_t pos_;      // current byte in buf_
  size_t end_;      // end of buffered input in buf_
  int64_t origin_;  // stream position of buf_[0]; the initial window lies at 0..N-1
  bool ended_ = false;
  uint64_t bytes_read_ = 0;
  std::vector<int64_t> head_;  // latest stream position per hash, -1 for none
  std::vector<int64_t> prev_;  // previous position with the same hash, by position mod N
};

}  // namespace codec
