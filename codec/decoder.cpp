#include "codec/decoder.h"

#include <cstring>

#include "codec/bit_reader.h"
#include "codec/byte_source_sink.h"
#include "codec/code_tree.h"
#include "codec/code_tree_index.h"
#include "codec/position_code.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"

using namespace codec;

namespace {

// The run's storage; it exists only while Decompress runs.
uint8_t* text_buf = nullptr;
CodeTree tree{};
CodeTreeIndex code_index{};

constexpr unsigned kRingMask = N - 1;
// The ring has room behind its end for the widest store of a copy.
constexpr int kCopyChunk = 16;
constexpr size_t kRingBytes = N + kCopyChunk;
constexpr size_t kFreqBytes = kFreqEntries * sizeof(uint16_t);
constexpr size_t kSonBytes = T * sizeof(int16_t);
constexpr size_t kPrntBytes = (T + N_CHAR) * sizeof(int16_t);
constexpr size_t kIndexEntryBytes = kIndexEntries * sizeof(uint16_t);

void Terminate() {
  ReleaseIOBuffers();
  FreeMem(text_buf);
  FreeMem(tree.freq);
  FreeMem(tree.son);
  FreeMem(tree.prnt);
  FreeMem(code_index.entry);
  FreeMem(code_index.index_of);
  text_buf = nullptr;
  tree = CodeTree{};
  code_index = CodeTreeIndex{};
}

void Initialize() {
  text_buf = static_cast<uint8_t*>(GetMem(kRingBytes));
  tree.freq = static_cast<uint16_t*>(GetMem(kFreqBytes));
  tree.son = static_cast<int16_t*>(GetMem(kSonBytes));
  tree.prnt = static_cast<int16_t*>(GetMem(kPrntBytes));
  code_index.entry = static_cast<uint16_t*>(GetMem(kIndexEntryBytes));
  code_index.index_of = static_cast<uint8_t*>(GetMem(T));
  SetReadBuffer(DefaultBufferSize);
  SetWriteBuffer(DefaultBufferSize);
}

void Init() {
  ResetIOPositions();
  std::memset(text_buf, 0, kRingBytes);
  std::memset(tree.freq, 0, kFreqBytes);
  std::memset(tree.son, 0, kSonBytes);
  std::memset(tree.prnt, 0, kPrntBytes);
  std::memset(code_index.entry, 0, kIndexEntryBytes);
  std::memset(code_index.index_of, 0, T);
}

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
// buffer full does.
[[gnu::noinline]] void HandOnFullBuffer() {
  PutPosn = static_cast<uint16_t>(FWriteBufSize + 1);
  uint16_t written = 0;
  PutProc(OutBuf, FWriteBufSize, written);
  PutPosn = 1;
}

// The byte sink, seen through a pointer into OutBuf held in a register.
class ByteWriter {
 public:
  ByteWriter() : out_(OutBuf + PutPosn - 1), end_(OutBuf + FWriteBufSize) {}

  void Put(uint8_t byte) {
    if (out_ == end_) {
      HandOnFullBuffer();
      out_ = OutBuf;
    }
    *out_++ = byte;
  }

  // Room for `count` more bytes before the buffer is full.
  bool Fits(int count) const { return end_ - out_ >= count; }
  // The next `count` positions, which must fit.
  uint8_t* Claim(int count) {
    uint8_t* const run = out_;
    out_ += count;
    return run;
  }

  void SyncPutPosn() const { PutPosn = static_cast<uint16_t>(out_ - OutBuf + 1); }

 private:
  uint8_t* out_;
  uint8_t* const end_;
};

void FillRing() {
  std::memset(text_buf, kRingFill, kRingStart);
}

// Copies a match whose source lies at least a chunk behind its target, or is
// the byte just written (a run), in whole chunks. Neither the ring nor the output
// wraps inside the copy, and both have a chunk of room behind it; the ring bytes
// that the last chunk overshoots are still window and are put back.
bool CopyInChunks(unsigned start, unsigned r, unsigned position, int length, ByteWriter& out) {
  const bool run = position == 0;
  if ((position < kCopyChunk - 1 && !run) || r + length + kCopyChunk > N || start + length + kCopyChunk > N ||
      !out.Fits(length + kCopyChunk - 1)) {
    return false;
  }
  uint8_t* const target = out.Claim(length);
  uint8_t kept[kCopyChunk];
  std::memcpy(kept, text_buf + r + length, kCopyChunk);
  uint8_t chunk[kCopyChunk];
  if (run) std::memset(chunk, text_buf[start], kCopyChunk);
  for (int k = 0; k < length; k += kCopyChunk) {
    if (!run) std::memcpy(chunk, text_buf + start + k, kCopyChunk);
    std::memcpy(text_buf + r + k, chunk, kCopyChunk);
    std::memcpy(target + k, chunk, kCopyChunk);
  }
  std::memcpy(text_buf + r + length, kept, kCopyChunk);
  return true;
}

// The walk from the root one GetBit at a time; the end of the stream may be met
// on the way.
int WalkSlowly(BitReader& bits) {
  int node = R;
  while (!IsLeaf(tree, node)) {
    node = ChildOf(tree, node, bits.GetBit());
    if (bits.RanDry()) throw ECompress("");
  }
  return node;
}

[[gnu::always_inline]] inline int DecodeChar(BitReader& bits) {
  const unsigned peekable = bits.PeekableBits();
  if (peekable >= kIndexDepth) [[likely]] {
    // While InBuf holds the bits, take them from the window without the tests of
    // a bit-by-bit read; the end of input cannot be met on the way. The walk
    // below the index may run past the peekable bits into zeros: it changes
    // nothing, and such a code is read again the exact way.
    uint64_t window = bits.Peek();
    const unsigned prefix = static_cast<unsigned>(window >> (64 - kIndexDepth));
    const IndexedNode start = FindIndexed(code_index, prefix);
    int node = start.node;
    unsigned used = start.depth;
    window <<= used;
    int16_t below[T];  // positions walked under the indexed levels
    size_t count = 0;
    while (!IsLeaf(tree, node)) {
      node = ChildOf(tree, node, static_cast<unsigned>(window >> 63));
      window <<= 1;
      below[count++] = static_cast<int16_t>(node);
    }
    used += static_cast<unsigned>(count);
    if (used <= peekable) [[likely]] {
      bits.SkipEndingWithBit(used);
      const int symbol = tree.son[node] - T;
      const unsigned heap = count > 0 ? kIndexRow | prefix : (kIndexRow | prefix) >> (kIndexDepth - start.depth);
      CountDecoded(tree, code_index, symbol, {below, count}, heap);
      return symbol;
    }
  }
  // Too near the end of InBuf: the exact bit-by-bit walk.
  const int symbol = tree.son[WalkSlowly(bits)] - T;
  CountSymbol(tree, code_index, symbol);
  return symbol;
}

// The position code and its 6 low bits take at most 14 bits.
constexpr unsigned kLongestPosition = 14;

[[gnu::always_inline]] inline unsigned DecodePosition(BitReader& bits) {
  if (bits.PeekableBits() >= kLongestPosition) {
    const uint64_t window = bits.Peek();
    const unsigned b = static_cast<unsigned>(window >> 56);
    const unsigned used = d_len[b] + kPositionLowBits;
    bits.SkipEndingWithBit(used);  // the code's last bits are read one by one
    return (unsigned{d_code[b]} << kPositionLowBits) | static_cast<unsigned>((window >> (64 - used)) & 0x3F);
  }
  unsigned b = bits.GetByte();
  const unsigned upper = d_code[b];
  for (int extra = d_len[b] - 2; extra > 0; --extra) b = (b << 1) + bits.GetBit();
  return (upper << kPositionLowBits) | (b & 0x3F);
}

void DecodeLoop() {
  BitReader bits;
  ByteWriter out;
  unsigned r = kRingStart;
  try {
    while (!bits.AtEndBit()) {
      const int c = DecodeChar(bits);
      if (c < 256) {
        out.Put(static_cast<uint8_t>(c));
        text_buf[r] = static_cast<uint8_t>(c);
        r = (r + 1) & kRingMask;
        continue;
      }
      const unsigned position = DecodePosition(bits);
      const unsigned start = (r - position - 1) & kRingMask;
      const int length = MatchLength(c);
      if (CopyInChunks(start, r, position, length, out)) {
        r = (r + length) & kRingMask;
        continue;
      }
      if (out.Fits(length) && r + length <= N && start + length <= N) {
        // Neither the ring nor the output buffer wraps inside the copy, so the
        // per-byte index masking and buffer test can go. Still byte by byte:
        // a copy that overlaps its target repeats the bytes it has just written.
        uint8_t* const run = out.Claim(length);
        for (int k = 0; k < length; ++k) run[k] = text_buf[r + k] = text_buf[start + k];
        r = (r + length) & kRingMask;
        continue;
      }
      for (int k = 0; k < length; ++k) {
        const uint8_t byte = text_buf[(start + k) & kRingMask];
        out.Put(byte);
        text_buf[r] = byte;
        r = (r + 1) & kRingMask;
      }
    }
  } catch (...) {
    // End of the stream inside a code, or a failing read or write routine:
    // either way the run ends here and the collected output is still flushed.
  }
  out.SyncPutPosn();
}

}  // namespace

void Decompress() {
  RunStorage storage;
  Init();
  StartHuff(tree);
  BuildIndex(tree, code_index);
  FillRing();
  DecodeLoop();
  FlushOutput();
}
