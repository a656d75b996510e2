// The production decoder against the plain reference: the same bytes and the
// same read and write calls in the same order, on encoder output for real and
// generated inputs, read in several chunk sizes (some leave fewer bytes in the
// input buffer than the bit reader takes at once), and on arbitrary bit strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/symbol_writer.h"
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

// Symbols of about 30 bits (deep codes, matches from the far end of the
// window) at many bit offsets of the decoder's whole-word reads: a read that
// holds fewer bits than the symbol needs takes wrong bits.
TEST(Differential, LongSymbolsDecodeIdentically) {
  codec::SymbolWriter writer;
  // Literals counted in a Fibonacci run push every symbol not yet seen deep
  // into the tree; matches 3..F and the literals 128..255 have not been seen.
  int previous = 300, count = 300;
  for (uint8_t literal = 'A'; writer.TotalCount() + count < codec::MAX_FREQ - 7000; ++literal) {
    for (int k = 0; k < count; ++k) writer.PutLiteral(literal);
    count += std::exchange(previous, count);
  }
  std::array<uint8_t, codec::N_CHAR> lengths;
  writer.CodeLengths(lengths);
  const int deepest = *std::max_element(lengths.begin() + codec::MatchSymbol(codec::THRESHOLD + 1), lengths.end());
  ASSERT_GE(deepest + 14, 30) << "the fixture no longer makes long symbols";
  for (int i = 0; i < 1500; ++i) {
    for (int k = 0; k < i % 4; ++k) writer.PutLiteral('A');
    if (i % 3 == 0) writer.PutLiteral(static_cast<uint8_t>(128 + i % 128));
    writer.PutMatch(codec::THRESHOLD + 1 + i % (codec::F - codec::THRESHOLD), codec::N - i % 64);
  }
  writer.Finish();
  for (size_t chunk : {size_t{1024}, size_t{13}}) ExpectSameRun(writer.bytes(), chunk, "chunk " + std::to_string(chunk));
}

}  // namespace
}  // namespace codec_test
