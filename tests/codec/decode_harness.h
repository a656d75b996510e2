#pragma once
// Runs a decoder over bytes held in memory and records what it did: the output
// and every call of the read and write routines, in order.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "codec/byte_source_sink.h"

namespace codec_test {

struct Call {
  char routine;    // 'G' read, 'P' write
  uint16_t count;  // delivered or offered
  bool operator==(const Call&) const = default;
};

struct DecodeRecord {
  std::vector<uint8_t> output;
  std::vector<Call> calls;
  std::vector<uint16_t> PutCounts() const {
    std::vector<uint16_t> counts;
    for (const Call& c : calls)
      if (c.routine == 'P') counts.push_back(c.count);
    return counts;
  }
};

// `chunk` bounds how much one read call delivers.
template <typename Decoder>
DecodeRecord RunDecoder(Decoder decode, std::span<const uint8_t> input, size_t chunk = SIZE_MAX) {
  DecodeRecord record;
  size_t offset = 0;
  GetProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    done = static_cast<uint16_t>(std::min({size_t{count}, chunk, input.size() - offset}));
    if (done > 0) std::memcpy(buffer, input.data() + offset, done);
    offset += done;
    record.calls.push_back({'G', done});
  };
  PutProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    record.output.insert(record.output.end(), buffer, buffer + count);
    record.calls.push_back({'P', count});
    done = count;
  };
  decode();
  GetProc = nullptr;
  PutProc = nullptr;
  return record;
}

}  // namespace codec_test
