// The production decoder against the plain reference: the same bytes and the
// same read and write calls in the same order, on encoder output for real and
// generated inputs, read in several chunk sizes (some leave fewer bytes in the
// input buffer than the bit reader takes at once), and on arbitrary bit strings.
#include <gtest/gtest.h>

#include <random>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "tests/codec/decode_harness.h"
#include "tests/codec/reference_decoder.h"
#include "tests/codec/test_inputs.h"

namespace codec_test {
namespace {

void ExpectSameRun(std::span<const uint8_t> stream, size_t chunk, const std::string& what) {
  const DecodeRecord production = RunDecoder(Decompress, stream, chunk);
  const DecodeRecord literal = RunDecoder(reference::Decompress, stream, chunk);
  ASSERT_EQ(production.output.size(), literal.output.size()) << what;
  EXPECT_TRUE(production.output == literal.output) << what;
  EXPECT_TRUE(production.calls == literal.calls) << what;
}

// Streams of both parses; the literal reference must give the input back too,
// so neither parse ends a stream in the way the end rule misreads.
TEST(Differential, EncodedInputsDecodeIdenticallyAndRoundTrip) {
  for (const codec::Parse parse : {codec::Parse::kDefault, codec::Parse::kBest}) {
    for (const NamedInput& input : StandardInputs()) {
      const std::string what = input.name + (parse == codec::Parse::kBest ? " best" : " default");
      const std::vector<uint8_t> stream = codec::EncodeBytes(input.bytes, parse);
      for (size_t chunk : {size_t{1024}, size_t{1}, size_t{9}, size_t{700}}) {
        ExpectSameRun(stream, chunk, what + " chunk " + std::to_string(chunk));
      }
      EXPECT_TRUE(RunDecoder(reference::Decompress, stream).output == input.bytes) << what;
    }
  }
}

TEST(Differential, ArbitraryBitStringsDecodeIdentically) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> stream = RandomBytes(rng() % 3000, rng());
    // A last byte 0x80 may be the one case where the two differ on purpose;
    // end_bit_test covers it.
    if (!stream.empty() && stream.back() == 0x80) stream.back() = 0x81;
    ExpectSameRun(stream, 1024, "round " + std::to_string(round));
  }
}

}  // namespace
}  // namespace codec_test
