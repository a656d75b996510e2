#include "codec/decoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "codec/bit_reader.h"
#include "codec/byte_source_sink.h"
#include "codec/code_tree.h"
#include "codec/position_code.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"

using namespace codec;

namespace {

constexpr unsigned kRingMask = N - 1;
// The ring has room behind its end for the widest store of a copy.
constexpr int kCopyChunk = 16;
constexpr size_t kRingBytes = N + kCopyChunk;
// The tree and the ring share one block: one request per run instead of four.
struct Storage {
  CodeTree tree;
  uint8_t text_buf[kRingBytes];
};

// The run's storage; it exists only while Decompress runs.
Storage* storage = nullptr;
uint8_t* text_buf = nullptr;

void Terminate() {
  ReleaseIOBuffers();
  FreeMem(storage);
  storage = nullptr;
  text_buf = nullptr;
}

void Initialize() {
  storage = static_cast<Storage*>(GetMem(sizeof(Storage)));
  text_buf = storage->text_buf;
  SetReadBuffer(DefaultBufferSize);
  SetWriteBuffer(DefaultBufferSize);
}

void Init() { ResetIOPositions(); }

// Puts a run's routines where the byte source and sink call them, and the
// ones installed before back when the run ends.
class RoutinesForRun {
 public:
  RoutinesForRun(const ByteBlockProc& source, const ByteBlockProc& sink) : get_(GetProc), put_(PutProc) {
    GetProc = source;
    PutProc = sink;
  }
  ~RoutinesForRun() {
    GetProc = std::move(get_);
    PutProc = std::move(put_);
  }
  RoutinesForRun(const RoutinesForRun&) = delete;
  RoutinesForRun& operator=(const RoutinesForRun&) = delete;

 private:
  ByteBlockProc get_;
  ByteBlockProc put_;
};

// Obtains everything a run needs and releases it on every way out.
class RunStorage {
 public:
  RunStorage() {
    try {
      Initialize();
      ObtainIOBuffers();
    } catch (...) {
      Terminate();
      throw;
    }
  }
  ~RunStorage() { Terminate(); }
  RunStorage(const RunStorage&) = delete;
  RunStorage& operator=(const RunStorage&) = delete;
};

// Hands a full OutBuf to the write routine, as a one-byte put that finds the
// buffer full does, and returns where the next byte goes. PutPosn is right
// before the call, so that an exception from the routine leaves it right.
[[gnu::noinline]] uint8_t* HandOnFullBuffer() {
  PutPosn = static_cast<uint16_t>(FWriteBufSize + 1);
  uint16_t written = 0;
  PutProc(OutBuf, FWriteBufSize, written);
  PutPosn = 1;
  return OutBuf;
}

// StartHuff sets every entry of the tree; the ring is set here, the part a
// run writes first to zeros, since a stream may copy from it before.
void FillRing() {
  std::memset(text_buf, kRingFill, kRingStart);
  std::memset(text_buf + kRingStart, 0, kRingBytes - kRingStart);
}

// Where decoded bytes go: OutBuf (in place of PutPosn, which is brought up to
// date by Sync) and the ring at position r. A small value, so that the decoding
// loop can keep it in registers.
struct Sink {
  uint8_t* out;
  uint8_t* out_end;
  uint8_t* ring;
  unsigned r;

  static Sink FromPutPosn(unsigned r) { return {OutBuf + PutPosn - 1, OutBuf + FWriteBufSize, text_buf, r}; }
  void Sync() const { PutPosn = static_cast<uint16_t>(out - OutBuf + 1); }
  ptrdiff_t Room() const { return out_end - out; }

  void Literal(uint8_t c) {
    if (out == out_end) [[unlikely]] out = HandOnFullBuffer();
    *out++ = c;
    ring[r] = c;
    r = (r + 1) & kRingMask;
  }
};

// A copy that may wrap around the ring or fill OutBuf on the way: byte by byte.
[[gnu::noinline]] Sink CopyByteByByte(Sink sink, unsigned start, int length) {
  for (int k = 0; k < length; ++k) sink.Literal(sink.ring[(start + k) & kRingMask]);
  return sink;
}

// Copies a match of `length` bytes from `position` + 1 bytes back.
[[gnu::always_inline]] inline void Copy(Sink& sink, unsigned position, int length) {
  const unsigned start = (sink.r - position - 1) & kRingMask;
  // Neither source nor target wraps around the ring's end, and OutBuf has room
  // for the last chunk's overshoot (the ring has it behind its end).
  const bool inside = std::max(sink.r, start) + length <= N && sink.Room() >= length + kCopyChunk;
  if (inside && (position >= kCopyChunk - 1 || position == 0)) {
    // The source lies at least a chunk behind the target, or is the byte just
    // written (a run): whole chunks. The ring bytes the last chunk overshoots
    // are still window and are put back.
    uint8_t* const ring = sink.ring + sink.r;
    uint8_t kept[kCopyChunk];
    std::memcpy(kept, ring + length, kCopyChunk);
    uint8_t chunk[kCopyChunk];
    if (position == 0) std::memset(chunk, sink.ring[start], kCopyChunk);
    for (int k = 0; k < length; k += kCopyChunk) {
      if (position != 0) std::memcpy(chunk, sink.ring + start + k, kCopyChunk);
      std::memcpy(ring + k, chunk, kCopyChunk);
      std::memcpy(sink.out + k, chunk, kCopyChunk);
    }
    std::memcpy(ring + length, kept, kCopyChunk);
  } else if (inside) {
    // A short distance: the copy repeats the bytes it has just written.
    uint8_t* const ring = sink.ring + sink.r;
    const uint8_t* const from = sink.ring + start;
    for (int k = 0; k < length; ++k) sink.out[k] = ring[k] = from[k];
  } else {
    sink = CopyByteByByte(sink, start, length);
    return;
  }
  sink.out += length;
  sink.r = (sink.r + length) & kRingMask;
}

void CountSymbol(CodeTree& tree, int leaf) {
  if (tree.freq[R] == MAX_FREQ) [[unlikely]] {
    const int symbol = tree.son[leaf] - T;
    Reconst(tree);
    leaf = tree.prnt[symbol + T];
  }
  UpdateFromLeaf(tree, leaf);
}

// ---- symbols taken one bit at a time through the exact reader ----

// The walk from the root; the end of the stream may be met on the way.
int DecodeChar(CodeTree& tree, BitReader& bits) {
  int leaf;
  int c = tree.son[R];
  do {
    leaf = c + static_cast<int>(bits.GetBit());
    c = tree.son[leaf];
    if (bits.RanDry()) throw ECompress("");
  } while (c < T);
  CountSymbol(tree, leaf);
  return c - T;
}

unsigned DecodePosition(BitReader& bits) {
  unsigned b = bits.GetByte();
  const unsigned upper = d_code[b];
  for (int extra = d_len[b] - 2; extra > 0; --extra) b = (b << 1) + bits.GetBit();
  return (upper << kPositionLowBits) | (b & 0x3F);
}

// ---- whole symbols taken straight from InBuf ----

// A symbol code is at most 22 bits long (a deeper leaf would need a root
// frequency above MAX_FREQ) and a position code 14, so one 64-bit load holds a
// whole match symbol even when it starts 7 bits into its first byte.
constexpr unsigned kLongestSymbol = 22 + 14;
static_assert(kLongestSymbol <= 64 - 7 - 1, "a symbol and the count marker fit one load");
// The exact reader holds up to 15 bits more than it has consumed; they must
// all lie in InBuf, or it would have called the read routine.
constexpr unsigned kReaderAhead = 15;
// Whole symbols are taken while the 8-byte load stays inside the unread bytes,
// which also leaves the exact reader's look-ahead inside them.
constexpr unsigned kLoadBytes = 8;
static_assert(kLoadBytes * 8 >= kLongestSymbol + kReaderAhead);

// Decodes symbols from InBuf starting `consumed` bits into it, as long as a
// symbol cannot reach within kLoadBytes of its last unread byte. Returns the
// bits consumed then.
uint64_t DecodeFromInBuf(CodeTree& tree, uint64_t consumed, Sink& sink_out) {
  const uint64_t last_start = uint64_t{IOGetBuf - kLoadBytes} * 8;
  const uint8_t* const in = InBuf;
  Sink sink = sink_out;
  while (consumed <= last_start) {
    uint64_t window;
    std::memcpy(&window, in + consumed / 8, sizeof window);
    // Stream order, the next bit on top; a marker 1 below the bits a symbol may
    // take counts the bits taken: it rises by one place per bit.
    window = (__builtin_bswap64(window) << (consumed % 8) & ~uint64_t{0x7F}) | 0x40;

    ptrdiff_t leaf = R;
    do {
      leaf = tree.son[leaf] + static_cast<ptrdiff_t>(window >> 63);
      window <<= 1;
    } while (tree.son[leaf] < T);
    const int c = tree.son[leaf] - T;
    if (tree.freq[R] == MAX_FREQ) [[unlikely]] {
      CountSymbol(tree, static_cast<int>(leaf));
    } else {
      UpdateFromLeaf(tree, static_cast<int>(leaf));
    }
    if (c < 256) {
      sink.Literal(static_cast<uint8_t>(c));
    } else {
      const unsigned b = static_cast<unsigned>(window >> 56);
      window <<= d_len[b];
      const unsigned position = (unsigned{d_code[b]} << kPositionLowBits) | static_cast<unsigned>(window >> 58);
      window <<= kPositionLowBits;
      Copy(sink, position, MatchLength(c));
    }
    consumed += static_cast<unsigned>(__builtin_ctzll(window)) - 6;
  }
  sink_out = sink;
  return consumed;
}

void DecodeLoop(CodeTree& tree) {
  BitReader bits;
  Sink sink = Sink::FromPutPosn(kRingStart);
  // PutPosn is kept right whenever a routine may be called or an exception may
  // end the loop: the write routine's caller sets it itself.
  try {
    for (;;) {
      const int64_t consumed = bits.ConsumedInBuf();
      if (consumed >= 0 && IOGetBuf >= kLoadBytes && static_cast<uint64_t>(consumed) <= (IOGetBuf - kLoadBytes) * 8u) {
        bits.ResumeAt(DecodeFromInBuf(tree, static_cast<uint64_t>(consumed), sink));
        sink.Sync();
      }
      // Near the end of InBuf or of the input: one symbol the exact way.
      if (bits.AtEndBit()) break;
      const int c = DecodeChar(tree, bits);
      if (c < 256) {
        sink.Literal(static_cast<uint8_t>(c));
      } else {
        Copy(sink, DecodePosition(bits), MatchLength(c));
      }
      sink.Sync();
    }
  } catch (...) {
    // End of the stream inside a code, or a failing read or write routine:
    // either way the run ends here and the collected output is still flushed.
  }
}

}  // namespace

void codec::Decode(const ByteBlockProc& source, const ByteBlockProc& sink) {
  RoutinesForRun routines(source, sink);
  RunStorage storage_for_run;
  Init();
  StartHuff(storage->tree);
  FillRing();
  DecodeLoop(storage->tree);
  FlushOutput();
}

void Decompress() { codec::Decode(GetProc, PutProc); }
