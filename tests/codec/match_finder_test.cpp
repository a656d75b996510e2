// The match finder's listing against a search of every earlier position: for
// each length some match reaches, the nearest match at least that long.
#include "codec/match_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "codec/stream_format.h"
#include "tests/codec/test_inputs.h"

namespace codec_test {
namespace {

using namespace codec;

// What a decoder's ring holds before the first byte, then the input.
std::vector<uint8_t> WithInitialWindow(const std::vector<uint8_t>& input) {
  std::vector<uint8_t> all(F, 0);
  all.insert(all.end(), N - F, kRingFill);
  all.insert(all.end(), input.begin(), input.end());
  return all;
}

// The nearest earlier start, within the window, of a match at least `length`
// long at `here` (capped at `cap`); 0 when there is none.
int NearestReaching(const std::vector<uint8_t>& all, size_t here, int length, int cap) {
  for (int distance = 1; distance <= N; ++distance) {
    int same = 0;
    while (same < cap && all[here - distance + same] == all[here + same]) ++same;
    if (same >= length) return distance;
  }
  return 0;
}

TEST(MatchFinder, ListsTheNearestMatchOfEveryLength) {
  std::vector<uint8_t> input = TextLike(2500, 4);
  const std::vector<uint8_t> noise = RandomBytes(300, 5);
  input.insert(input.begin() + 1000, noise.begin(), noise.end());
  input.insert(input.end(), 200, ' ');  // reaches into the initial spaces too
  const std::vector<uint8_t> all = WithInitialWindow(input);

  size_t offset = 0;
  MatchFinder finder([&](uint8_t* dest, size_t capacity) {
    const size_t n = std::min(capacity, input.size() - offset);
    std::memcpy(dest, input.data() + offset, n);
    offset += n;
    return n;
  });
  int listed = 0;
  for (size_t i = 0; i < input.size(); ++i) {
    const size_t here = N + i;
    const int cap = static_cast<int>(std::min<size_t>(F, input.size() - i));
    Match found[kMostMatches];
    const int count = finder.Matches(found);
    // Walk the lengths up: each listed match is the nearest reaching its
    // length and all shorter ones not reached by an earlier entry.
    int entry = 0;
    for (int length = THRESHOLD + 1; length <= cap; ++length) {
      const int nearest = NearestReaching(all, here, length, cap);
      while (entry < count && found[entry].length < length) ++entry;
      if (nearest == 0) {
        ASSERT_EQ(entry, count) << i << " length " << length;
        break;
      }
      ASSERT_LT(entry, count) << i << " length " << length;
      ASSERT_EQ(found[entry].distance, nearest) << i << " length " << length;
    }
    listed += count;
    EXPECT_EQ(finder.Longest().length, count > 0 ? found[count - 1].length : 0);
    finder.Skip(1);
    finder.Fill();
  }
  EXPECT_GT(listed, static_cast<int>(input.size()));  // most positions have several
}

}  // namespace
}  // namespace codec_test
