// The stream whose last code ends on a byte boundary, so that it ends in a byte
// 0x80, while the root's second child is a leaf: read literally, the end bit
// alone completes a code and one more symbol comes out. Long runs of one byte
// produce it, once the full-length match has a one-bit code.
#include <gtest/gtest.h>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/stream_format.h"
#include "codec/symbol_writer.h"
#include "tests/codec/decode_harness.h"
#include "tests/codec/reference_decoder.h"

namespace codec_test {
namespace {

using Bytes = std::vector<uint8_t>;
using codec::F;

// 'a', then copies of 60 bytes at distance 1, the way a plain greedy parse
// writes a run; the rest as a shorter match or literals. Returns whether the
// end would be ambiguous, and the stream.
std::pair<bool, Bytes> GreedyRunStream(size_t run_length) {
  codec::SymbolWriter writer;
  writer.PutLiteral('a');
  size_t left = run_length - 1;
  for (; left >= 3; left -= std::min<size_t>(left, F)) writer.PutMatch(static_cast<int>(std::min<size_t>(left, F)), 1);
  for (; left > 0; --left) writer.PutLiteral('a');
  const bool ambiguous = writer.EndIsAmbiguous();
  writer.Finish();
  return {ambiguous, writer.bytes()};
}

size_t FirstAmbiguousRunLength() {
  for (size_t matches = 1; matches < 2000; ++matches) {
    if (GreedyRunStream(1 + matches * F).first) return 1 + matches * F;
  }
  return 0;
}

TEST(EndBit, AmbiguousEndDecodesExactlyOnlyWithTheGuard) {
  const size_t length = FirstAmbiguousRunLength();
  ASSERT_NE(length, 0u);
  const Bytes stream = GreedyRunStream(length).second;
  ASSERT_EQ(stream.back(), 0x80);
  const Bytes expected(length, 'a');

  EXPECT_EQ(RunDecoder(Decompress, stream).output, expected);

  // The literal reading outputs a copy that was never written, taking its
  // position from the zero bits behind the end bit.
  const Bytes literal = RunDecoder(reference::Decompress, stream).output;
  ASSERT_EQ(literal.size(), length + F);
  EXPECT_EQ(literal, Bytes(length + F, 'a'));
}

TEST(EndBit, EncoderNeverEndsAmbiguouslyAndBothDecodersAgree) {
  const size_t first = FirstAmbiguousRunLength();
  ASSERT_NE(first, 0u);
  int ambiguous_greedy_ends = 0;
  for (size_t length = first - 600; length <= first + 3000; length += 7) {
    ambiguous_greedy_ends += GreedyRunStream(length).first;
    const Bytes input(length, 'a');
    for (const codec::Parse parse : {codec::Parse::kDefault, codec::Parse::kBest}) {
      const Bytes stream = codec::EncodeBytes(input, parse);
      const DecodeRecord production = RunDecoder(Decompress, stream);
      const DecodeRecord literal = RunDecoder(reference::Decompress, stream);
      ASSERT_EQ(literal.output, input) << length;
      ASSERT_EQ(production.output, input) << length;
      ASSERT_EQ(production.calls, literal.calls) << length;
    }
  }
  // The sweep met lengths where a plain parse would have ended ambiguously.
  EXPECT_GT(ambiguous_greedy_ends, 10);
}

}  // namespace
}  // namespace codec_test
