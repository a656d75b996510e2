#pragma once
// Encoder of the compressed stream. It reads its input through a callback in
// chunks and writes the stream through another, keeping memory bounded.
// The default parse: the longest match over the whole window, nearest first,
// with a one-byte lazy look-ahead (a literal first when the next byte starts a
// longer match). The best parse (best_parse.h) prices every choice under the
// adaptive code instead; slower, smaller. Either way the last symbols are
// parsed so that the stream never ends in a way a decoder could misread (see
// SymbolWriter::EndIsAmbiguous).
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "codec/match_finder.h"

namespace codec {

using ByteWriter = std::function<void(const uint8_t* src, size_t count)>;

struct EncodeTotals {
  uint64_t bytes_in = 0;
  uint64_t bytes_out = 0;
  uint64_t symbols = 0;  // literals and matches written
};

// How the input is cut into literals and matches (see above).
enum class Parse { kDefault, kBest };

EncodeTotals Encode(const ByteReader& read, const ByteWriter& write, Parse parse = Parse::kDefault);
std::vector<uint8_t> EncodeBytes(std::span<const uint8_t> data, Parse parse = Parse::kDefault);

}  // namespace codec
