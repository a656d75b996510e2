// Round trips through the encoder and the decoder with either parse, the
// stream's framing, the thoroughness of the match search, streaming input, and
// what the best parse gains over the default one.
#include "codec/encoder.h"

#include <gtest/gtest.h>

#include "codec/decoder.h"
#include "codec/stream_format.h"
#include "tests/codec/decode_harness.h"
#include "tests/codec/test_inputs.h"

namespace codec_test {
namespace {

using codec::F;
using codec::Parse;

constexpr Parse kParses[] = {Parse::kDefault, Parse::kBest};
const char* NameOf(Parse parse) { return parse == Parse::kBest ? "best" : "default"; }

std::vector<uint8_t> Decode(std::span<const uint8_t> stream) { return RunDecoder(Decompress, stream).output; }

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Encoder, RoundTripsAtAwkwardSizes) {
  // Sizes around the tail, the best parse's blocks (1024 bytes written, 1144
  // looked at) and the window.
  const std::vector<uint8_t> text = TextLike(5000, 3);
  for (const Parse parse : kParses) {
    for (size_t size : {0, 1, 2, 3, 4, 59, 60, 61, 119, 120, 121, 1023, 1024, 1025, 1143, 1144, 1145, 1264, 1265,
                        2168, 4095, 4096, 4097, 5000}) {
      const std::vector<uint8_t> input(text.begin(), text.begin() + size);
      EXPECT_TRUE(Decode(codec::EncodeBytes(input, parse)) == input) << NameOf(parse) << " " << size;
    }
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
  for (const Parse parse : kParses) {
    const std::vector<uint8_t> whole = codec::EncodeBytes(input, parse);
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
          [&](const uint8_t* src, size_t count) { out.insert(out.end(), src, src + count); }, parse);
      EXPECT_TRUE(out == whole) << NameOf(parse) << " " << chunk;
      EXPECT_EQ(totals.bytes_in, input.size());
      EXPECT_EQ(totals.bytes_out, whole.size());
    }
  }
}

// The best parse against the default one: smaller where parsing has choices
// (text, real files), not more than 0.1 % larger where it has none (noise,
// zeros). Long runs of few bytes are the one known loss, about 0.2 %: the parse
// prices them at today's code and cannot see how the lazy parse's habit of
// full-length copies makes that symbol ever cheaper.
TEST(Encoder, BestParseAgainstTheDefaultParse) {
  std::vector<NamedInput> inputs = StandardInputs();
  inputs.push_back({"noise_then_text", RandomBytes(3000, 9)});
  const std::vector<uint8_t> text = TextLike(30000, 5);
  inputs.back().bytes.insert(inputs.back().bytes.end(), text.begin(), text.end());
  const auto most_ratio = [](const std::string& name) {
    if (name.starts_with("text")) return 0.95;
    if (name.starts_with("/") || name == "noise_then_text") return 0.999;
    if (name.starts_with("runs")) return 1.003;
    return 1.001;
  };
  for (const NamedInput& input : inputs) {
    const size_t by_default = codec::EncodeBytes(input.bytes).size();
    const std::vector<uint8_t> best = codec::EncodeBytes(input.bytes, Parse::kBest);
    EXPECT_LE(static_cast<double>(best.size()), most_ratio(input.name) * by_default)
        << input.name << ": " << best.size() << " against " << by_default;
    EXPECT_TRUE(Decode(best) == input.bytes) << input.name;
  }
}

}  // namespace
}  // namespace codec_test
