// The decoder on raw streams, and every input once more as plain bytes through
// the encoder (both parses) and back. Any stream decodes without a fault, gives back its
// storage and gives what the plain reference decoder gives; the read routine
// ends a stream that has produced kOutputBudget bytes, as the run's read
// routine does after a cancel.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "codec/byte_source_sink.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "fuzz/support/fuzz_check.h"
#include "platform/runtime/heap.h"
#include "tests/codec/reference_decoder.h"

namespace {

constexpr size_t kOutputBudget = 1 << 16;

struct Decoded {
  std::vector<uint8_t> bytes;
  size_t total = 0;  // also what went past the kept prefix
  int last_read = -1;  // the last input byte the read routine delivered
};

// The first `keep` output bytes are kept; the rest only counted.
Decoded Decode(std::span<const uint8_t> stream, size_t keep, void (*decompress)() = Decompress) {
  Decoded out;
  size_t offset = 0;
  GetProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    done = out.total >= kOutputBudget ? 0 : static_cast<uint16_t>(std::min<size_t>(count, stream.size() - offset));
    if (done > 0) std::memcpy(buffer, stream.data() + offset, done);
    offset += done;
    if (done > 0) out.last_read = stream[offset - 1];
  };
  PutProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    FuzzCheck(count <= DefaultBufferSize, "a write block is at most one buffer");
    const size_t room = out.bytes.size() < keep ? keep - out.bytes.size() : 0;
    out.bytes.insert(out.bytes.end(), buffer, buffer + std::min<size_t>(count, room));
    out.total += count;
    done = count;
  };
  decompress();
  GetProc = nullptr;
  PutProc = nullptr;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  const int64_t blocks = HeapBlocksInUse();

  const Decoded first = Decode(input, 4096);
  // One buffer of input may still be decoded after the budget is reached; a
  // 1024-byte block makes at most 60 bytes per bit.
  FuzzCheck(first.total <= kOutputBudget + size_t{DefaultBufferSize} * 8 * 60, "the read routine bounds the output");
  FuzzCheck(Decode(input, 4096).bytes == first.bytes, "decoding is repeatable");
  // Input that ends in a byte 0x80 (also where the output budget cut it) may be
  // the one case where the two differ on purpose.
  if (first.last_read != 0x80) {
    const Decoded literal = Decode(input, 4096, reference::Decompress);
    FuzzCheck(literal.total == first.total && literal.bytes == first.bytes, "the reference decodes alike");
  }

  // Both parses; the literal reference reads their streams right too, so
  // neither ends a stream in the way the end rule misreads.
  for (const codec::Parse parse : {codec::Parse::kDefault, codec::Parse::kBest}) {
    const std::vector<uint8_t> packed = codec::EncodeBytes(input, parse);
    const Decoded unpacked = Decode(packed, size);
    FuzzCheck(unpacked.total == size && std::ranges::equal(unpacked.bytes, input), "encode then decode gives the input");
    const Decoded literal = Decode(packed, size, reference::Decompress);
    FuzzCheck(literal.total == size && literal.bytes == unpacked.bytes, "the reference decodes the encoder's stream");
  }

  FuzzCheck(HeapBlocksInUse() == blocks, "the decoder releases its storage");
  return 0;
}
