// Round trips through the encoder and the decoder, the stream's framing, the
// thoroughness of the match search and streaming input.
#include "codec/encoder.h"

#include <gtest/gtest.h>

#include "codec/decoder.h"
#include "codec/stream_format.h"
#include "tests/codec/decode_harness.h"
#include "tests/codec/test_inputs.h"

namespace codec_test {
namespace {

using codec::F;

std::vector<uint8_t> Decode(std::span<const uint8_t> stream) { return RunDecoder(Decompress, stream).output; }

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Encoder, RoundTripsAtAwkwardSizes) {
  const std::vector<uint8_t> text = TextLike(5000, 3);
  for (size_t size : {0, 1, 2, 3, 4, 59, 60, 61, 119, 120, 121, 1023, 1024, 1025, 4095, 4096, 4097, 5000}) {
    const std::vector<uint8_t> input(text.begin(), text.begin() + size);
    EXPECT_TRUE(Decode(codec::EncodeBytes(input)) == input) << size;
  }
}

TEST(Encoder, FramingOfTinyStreams) {
  // Nothing but the end bit and its padding.
  EXPECT_EQ(codec::EncodeBytes({}), std::vector<uint8_t>{0x80});
  // Every compressed stream ends with the end bit followed by zero padding only.
  for (const std::vector<uint8_t>& input : {Bytes("a"), Bytes("abcabcabc"), Zeros(10000)}) {
    const std::vector<uint8_t> stream = codec::EncodeBytes(input);
    ASSERT_FALSE(stream.empty());
    EXPECT_NE(stream.back(), 0) << "padding must end in the end bit's byte";
  }
}

TEST(Encoder, UsesTheInitialWindowAndTheFarEndOfTheWindow) {
  // Spaces at the start match the ring's initial spaces: 60 spaces cost about
  // one symbol and a position code, far less than 60 literals.
  EXPECT_LT(codec::EncodeBytes(std::vector<uint8_t>(60, ' ')).size(), 5u);

  // A block repeated exactly 4096 bytes later is found at the window's far end.
  const std::vector<uint8_t> block = RandomBytes(4096, 5);
  std::vector<uint8_t> repeated = block;
  repeated.insert(repeated.end(), block.begin(), block.begin() + 600);
  std::vector<uint8_t> fresh = block;
  const std::vector<uint8_t> other = RandomBytes(600, 6);
  fresh.insert(fresh.end(), other.begin(), other.end());
  const size_t repeated_size = codec::EncodeBytes(repeated).size();
  const size_t fresh_size = codec::EncodeBytes(fresh).size();
  EXPECT_LT(repeated_size + 450, fresh_size);
  EXPECT_TRUE(Decode(codec::EncodeBytes(repeated)) == repeated);
}

TEST(Encoder, CompressesTypicalInputs) {
  const std::vector<uint8_t> text = TextLike(100000, 9);
  EXPECT_LT(codec::EncodeBytes(text).size(), text.size() / 3);
  // Zeros become full-length matches of one bit plus a 9-bit position code.
  EXPECT_LT(codec::EncodeBytes(Zeros(100000)).size(), 100000u / F * 11 / 8);
  // Random bytes grow only slightly: about 9 bits per literal.
  const std::vector<uint8_t> noise = RandomBytes(100000, 4);
  EXPECT_LT(codec::EncodeBytes(noise).size(), noise.size() * 115 / 100);
}

TEST(Encoder, StreamingInChunksGivesTheSameStream) {
  const std::vector<uint8_t> input = TextLike(200000, 17);
  const std::vector<uint8_t> whole = codec::EncodeBytes(input);
  for (size_t chunk : {size_t{1}, size_t{7}, size_t{4096}}) {
    size_t offset = 0;
    std::vector<uint8_t> out;
    const codec::EncodeTotals totals = codec::Encode(
        [&](uint8_t* dest, size_t capacity) {
          const size_t n = std::min({capacity, chunk, input.size() - offset});
          std::copy_n(input.begin() + offset, n, dest);
          offset += n;
          return n;
        },
        [&](const uint8_t* src, size_t count) { out.insert(out.end(), src, src + count); });
    EXPECT_TRUE(out == whole) << chunk;
    EXPECT_EQ(totals.bytes_in, input.size());
    EXPECT_EQ(totals.bytes_out, whole.size());
  }
}

}  // namespace
}  // namespace codec_test
