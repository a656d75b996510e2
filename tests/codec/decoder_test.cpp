// The decoder's behaviour at its edges: tiny streams, the end bit at every bit
// position, matches into the initial window, block sizes of the write calls,
// failing routines and failing allocations.
#include "codec/decoder.h"

#include <gtest/gtest.h>

#include <set>

#include "codec/encoder.h"
#include "codec/symbol_writer.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"
#include "tests/codec/decode_harness.h"
#include "tests/codec/reference_decoder.h"
#include "tests/codec/test_inputs.h"

namespace codec_test {
namespace {

using Bytes = std::vector<uint8_t>;

// A stream of the given literals and matches (length, distance), ended.
struct Symbol {
  int literal_or_length;  // a byte for a literal, or a match length with distance != 0
  int distance = 0;
};
Bytes StreamOf(const std::vector<Symbol>& symbols) {
  codec::SymbolWriter writer;
  for (const Symbol& s : symbols) {
    if (s.distance == 0) {
      writer.PutLiteral(static_cast<uint8_t>(s.literal_or_length));
    } else {
      writer.PutMatch(s.literal_or_length, s.distance);
    }
  }
  writer.Finish();
  return writer.bytes();
}

TEST(Decoder, StreamsWithoutSymbolsDecodeToNothing) {
  const struct {
    Bytes stream;
    std::vector<Call> calls;
  } cases[] = {
      {{}, {{'G', 0}, {'P', 0}}},                  // the first walk step meets the end
      {{0x80}, {{'G', 1}, {'G', 0}, {'P', 0}}},    // the end bit alone
  };
  for (const auto& c : cases) {
    const DecodeRecord record = RunDecoder(Decompress, c.stream);
    EXPECT_TRUE(record.output.empty());
    EXPECT_EQ(record.calls, c.calls);
  }
}

TEST(Decoder, EndBitAtEveryBitPositionOfTheLastByte) {
  std::set<int> end_bit_positions;
  const Bytes text = TextLike(64, 21);
  for (size_t count = 0; count <= text.size(); ++count) {
    std::vector<Symbol> symbols;
    for (size_t i = 0; i < count; ++i) symbols.push_back({text[i]});
    const Bytes stream = StreamOf(symbols);
    end_bit_positions.insert(__builtin_ctz(stream.back()));
    const Bytes expected(text.begin(), text.begin() + count);
    EXPECT_EQ(RunDecoder(Decompress, stream).output, expected) << count;
    EXPECT_EQ(RunDecoder(reference::Decompress, stream).output, expected) << count;
  }
  EXPECT_EQ(end_bit_positions.size(), 8u);
}

TEST(Decoder, MatchesReachIntoTheInitialWindow) {
  const Bytes spaces60(60, ' ');
  const struct {
    std::vector<Symbol> symbols;
    Bytes expected;
  } cases[] = {
      {{{60, 1}}, spaces60},                                // the byte written last: a space
      {{{60, 61}}, spaces60},                               // further back, still spaces
      {{{60, 4096}}, Bytes(60, 0)},                          // the far end: the zeros
      {{{4, 4037}}, {0, ' ', ' ', ' '}},                    // the last zero, then the ring wraps to spaces
      {{{'x'}, {60, 1}}, Bytes(61, 'x')},                   // a copy overlapping what it writes
      {{{'a'}, {'b'}, {5, 2}}, {'a', 'b', 'a', 'b', 'a', 'b', 'a'}},
  };
  for (const auto& c : cases) {
    const Bytes stream = StreamOf(c.symbols);
    EXPECT_EQ(RunDecoder(Decompress, stream).output, c.expected);
    EXPECT_EQ(RunDecoder(reference::Decompress, stream).output, c.expected);
  }
}

TEST(Decoder, OutputReachesTheWriteRoutineIn1024ByteBlocks) {
  const struct {
    size_t size;
    std::vector<uint16_t> counts;
  } cases[] = {{0, {0}}, {1, {1}}, {1024, {1024}}, {1025, {1024, 1}}, {3072, {1024, 1024, 1024}}};
  for (const auto& c : cases) {
    const Bytes input = RandomBytes(c.size, 3);
    const DecodeRecord record = RunDecoder(Decompress, codec::EncodeBytes(input));
    EXPECT_EQ(record.output, input);
    EXPECT_EQ(record.PutCounts(), c.counts) << c.size;
  }
}

TEST(Decoder, EveryRunUses1024ByteBuffersWhateverWasSetBefore) {
  const Bytes input = TextLike(20000, 4);
  const Bytes stream = codec::EncodeBytes(input);
  SetReadBuffer(4096);
  SetWriteBuffer(4096);
  std::vector<uint16_t> wanted;
  size_t offset = 0;
  Bytes output;
  GetProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    wanted.push_back(count);
    done = static_cast<uint16_t>(std::min<size_t>(count, stream.size() - offset));
    std::memcpy(buffer, stream.data() + offset, done);
    offset += done;
  };
  std::vector<uint16_t> put_counts;
  PutProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    put_counts.push_back(count);
    output.insert(output.end(), buffer, buffer + count);
    done = count;
  };
  Decompress();
  EXPECT_EQ(output, input);
  EXPECT_EQ(wanted, std::vector<uint16_t>(wanted.size(), 1024));
  EXPECT_EQ(put_counts.size(), 20u);  // 19 full blocks and the rest
  EXPECT_EQ(put_counts.front(), 1024);
  EXPECT_EQ(FReadBufSize, 1024);
}

TEST(Decoder, OneByteReadsAskOncePerByteAndOnceMore) {
  for (const Bytes& input : {TextLike(5000, 8), Zeros(5000), RandomBytes(3000, 8)}) {
    const Bytes stream = codec::EncodeBytes(input);
    const DecodeRecord record = RunDecoder(Decompress, stream, 1);
    EXPECT_EQ(record.output, input);
    const size_t reads = std::count_if(record.calls.begin(), record.calls.end(),
                                       [](const Call& c) { return c.routine == 'G'; });
    EXPECT_EQ(reads, stream.size() + 1);
  }
}

TEST(Decoder, DecodingAgainGivesTheSameBytes) {
  const Bytes first = codec::EncodeBytes(TextLike(40000, 1));
  const Bytes other = codec::EncodeBytes(RandomBytes(9000, 2));
  const DecodeRecord once = RunDecoder(Decompress, first);
  RunDecoder(Decompress, other);
  const DecodeRecord again = RunDecoder(Decompress, first);
  EXPECT_EQ(once.output, again.output);
  EXPECT_EQ(once.calls, again.calls);
}

// Read and write routines that fail at a chosen call; the two decoders must
// react alike, and neither may leak.
struct FailingRun {
  Bytes output;
  std::vector<Call> calls;
  bool escaped = false;
};
template <typename Decoder>
FailingRun RunWithFailure(Decoder decode, const Bytes& stream, int failing_read, int failing_write) {
  FailingRun run;
  size_t offset = 0;
  int reads = 0, writes = 0;
  GetProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    if (++reads == failing_read) throw EInOutError("read failed");
    done = static_cast<uint16_t>(std::min<size_t>(count, stream.size() - offset));
    std::memcpy(buffer, stream.data() + offset, done);
    offset += done;
    run.calls.push_back({'G', done});
  };
  PutProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    run.calls.push_back({'P', count});
    if (++writes == failing_write) throw EInOutError("write failed");
    run.output.insert(run.output.end(), buffer, buffer + count);
    done = count;
  };
  const int64_t blocks = HeapBlocksInUse();
  try {
    decode();
  } catch (const EInOutError&) {
    run.escaped = true;
  }
  EXPECT_EQ(HeapBlocksInUse(), blocks);
  GetProc = nullptr;
  PutProc = nullptr;
  return run;
}

TEST(Decoder, FailingRoutinesEndTheRunLikeTheReference) {
  const Bytes input = TextLike(6000, 12);
  const Bytes stream = codec::EncodeBytes(input);
  const struct {
    int failing_read, failing_write;
    bool escapes;
  } cases[] = {
      {1, 0, false},  // nothing read: only the final flush, empty
      {2, 0, false},  // the first block is decoded, then the run ends
      {0, 1, false},  // the first full block fails; the flush offers it again
      {0, 3, false},
      {0, 6, true},   // 5 full blocks, then the final flush fails: that reaches the caller
  };
  for (const auto& c : cases) {
    const FailingRun production = RunWithFailure(Decompress, stream, c.failing_read, c.failing_write);
    const FailingRun literal = RunWithFailure(reference::Decompress, stream, c.failing_read, c.failing_write);
    EXPECT_EQ(production.escaped, c.escapes);
    EXPECT_EQ(production.escaped, literal.escaped);
    EXPECT_EQ(production.calls, literal.calls);
    EXPECT_EQ(production.output, literal.output);
    EXPECT_TRUE(std::equal(production.output.begin(), production.output.end(), input.begin()));
  }
  // The write failing on the first full block: the final flush hands on the same
  // 1024 bytes, since the position was not reset.
  const FailingRun run = RunWithFailure(Decompress, stream, 0, 1);
  EXPECT_EQ(run.calls.back(), (Call{'P', 1024}));
  EXPECT_EQ(run.output, Bytes(input.begin(), input.begin() + 1024));
}

// codec::Decode works through the routines it is given, with the very calls
// Decompress makes through the installed ones, and leaves those installed.
TEST(Decoder, DecodeUsesItsOwnRoutinesAndPutsTheInstalledOnesBack) {
  const Bytes input = TextLike(6000, 12);
  const Bytes stream = codec::EncodeBytes(input);
  const struct {
    const char* what;
    int failing_write;
    bool escapes;
  } cases[] = {
      {"whole run", 0, false},
      {"a block write fails", 2, false},
      {"the final flush fails", 6, true},
  };
  for (const auto& c : cases) {
    const FailingRun expected = RunWithFailure(Decompress, stream, 0, c.failing_write);
    ASSERT_EQ(expected.escaped, c.escapes) << c.what;

    int installed_calls = 0;
    GetProc = [&](uint8_t*, uint16_t, uint16_t& done) { ++installed_calls, done = 0; };
    PutProc = [&](uint8_t*, uint16_t count, uint16_t& done) { ++installed_calls, done = count; };
    FailingRun run;
    size_t offset = 0;
    int writes = 0;
    try {
      codec::Decode(
          [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
            done = static_cast<uint16_t>(std::min<size_t>(count, stream.size() - offset));
            std::memcpy(buffer, stream.data() + offset, done);
            offset += done;
            run.calls.push_back({'G', done});
          },
          [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
            run.calls.push_back({'P', count});
            if (++writes == c.failing_write) throw EInOutError("write failed");
            run.output.insert(run.output.end(), buffer, buffer + count);
            done = count;
          });
    } catch (const EInOutError&) {
      run.escaped = true;
    }
    EXPECT_EQ(run.escaped, c.escapes) << c.what;
    EXPECT_EQ(run.calls, expected.calls) << c.what;
    EXPECT_EQ(run.output, expected.output) << c.what;
    EXPECT_EQ(installed_calls, 0) << c.what;
    uint8_t byte = 0;
    uint16_t done = 0;
    GetProc(&byte, 1, done);
    PutProc(&byte, 1, done);
    EXPECT_EQ(installed_calls, 2) << c.what << ": the routines installed before are back";
    GetProc = nullptr;
    PutProc = nullptr;
  }
}

TEST(Decoder, FailedAllocationReachesTheCallerWithoutLeaksOrCalls) {
  const Bytes stream = codec::EncodeBytes(TextLike(100, 1));
  for (uint64_t failing = 1; failing <= 3; ++failing) {  // ring and tree, two buffers
    int calls = 0;
    GetProc = [&](uint8_t*, uint16_t, uint16_t& done) { ++calls, done = 0; };
    PutProc = [&](uint8_t*, uint16_t count, uint16_t& done) { ++calls, done = count; };
    const int64_t blocks = HeapBlocksInUse();
    SetHeapFailureCountdown(failing);
    EXPECT_THROW(Decompress(), EOutOfMemory) << failing;
    SetHeapFailureCountdown(0);
    EXPECT_EQ(HeapBlocksInUse(), blocks) << failing;
    EXPECT_EQ(calls, 0);
  }
  // The fourth request would be the next run's: a run takes three.
  SetHeapFailureCountdown(4);
  EXPECT_EQ(RunDecoder(Decompress, stream).output, TextLike(100, 1));
  SetHeapFailureCountdown(0);
}

}  // namespace
}  // namespace codec_test
