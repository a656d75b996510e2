// Random and damaged streams under a fixed budget: the decoder must end, stay
// inside its buffers (run this under the sanitizers) and agree with the plain
// reference, except for the one case the production decoder guards against.
#include <gtest/gtest.h>

#include <random>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/stream_format.h"
#include "tests/codec/decode_harness.h"
#include "tests/codec/reference_decoder.h"
#include "tests/codec/test_inputs.h"

namespace codec_test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Mutate(Bytes stream, std::mt19937& rng) {
  switch (rng() % 4) {
    case 0:  // flipped bits
      for (uint32_t n = 1 + rng() % 8; n > 0 && !stream.empty(); --n) stream[rng() % stream.size()] ^= 1 << (rng() % 8);
      break;
    case 1:  // cut short
      stream.resize(rng() % (stream.size() + 1));
      break;
    case 2: {  // garbage inserted
      const Bytes garbage = RandomBytes(1 + rng() % 64, rng());
      stream.insert(stream.begin() + rng() % (stream.size() + 1), garbage.begin(), garbage.end());
      break;
    }
    default: {  // a slice repeated
      const size_t from = rng() % (stream.size() + 1);
      const size_t length = std::min<size_t>(rng() % 200, stream.size() - from);
      const Bytes slice(stream.begin() + from, stream.begin() + from + length);
      stream.insert(stream.begin() + rng() % (stream.size() + 1), slice.begin(), slice.end());
    }
  }
  return stream;
}

void ExpectSaneAndLikeTheReference(const Bytes& stream, const std::string& what) {
  const DecodeRecord production = RunDecoder(Decompress, stream);
  const DecodeRecord literal = RunDecoder(reference::Decompress, stream);
  // Every symbol takes at least one bit and yields at most F bytes.
  EXPECT_LE(production.output.size(), codec::F * (8 * stream.size() + 16)) << what;
  if (!stream.empty() && stream.back() == 0x80) {
    // The guarded case may end one symbol earlier than the literal reading.
    ASSERT_GE(literal.output.size(), production.output.size()) << what;
    EXPECT_LE(literal.output.size() - production.output.size(), size_t{codec::F}) << what;
    EXPECT_TRUE(std::equal(production.output.begin(), production.output.end(), literal.output.begin())) << what;
  } else {
    EXPECT_TRUE(production.output == literal.output) << what;
    EXPECT_TRUE(production.calls == literal.calls) << what;
  }
}

TEST(Fuzz, RandomStreams) {
  std::mt19937 rng(99);
  for (int round = 0; round < 1500; ++round) {
    Bytes stream = RandomBytes(rng() % 2048, rng());
    if (round % 5 == 0 && !stream.empty()) stream.back() = 0x80;  // ends like a real stream
    ExpectSaneAndLikeTheReference(stream, "random " + std::to_string(round));
  }
}

TEST(Fuzz, DamagedEncoderOutput) {
  const Bytes sources[] = {codec::EncodeBytes(TextLike(20000, 1)), codec::EncodeBytes(Zeros(50000)),
                           codec::EncodeBytes(RandomBytes(5000, 2)), codec::EncodeBytes(Runs(20000, 3))};
  std::mt19937 rng(7);
  for (int round = 0; round < 1200; ++round) {
    const Bytes stream = Mutate(sources[round % 4], rng);
    ExpectSaneAndLikeTheReference(stream, "damaged " + std::to_string(round));
  }
}

}  // namespace
}  // namespace codec_test
