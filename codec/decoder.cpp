#include "codec/decoder.h"

#include <cstring>

#include "codec/bit_reader.h"
#include "codec/byte_source_sink.h"
#include "codec/code_tree.h"
#include "codec/position_code.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"

using namespace codec;

namespace {

// The run's storage; it exists only while Decompress runs.
uint8_t* text_buf = nullptr;
CodeTree tree{};

constexpr unsigned kRingMask = N - 1;
constexpr size_t kFreqBytes = (T + 1) * sizeof(uint16_t);
constexpr size_t kSonBytes = T * sizeof(int16_t);
constexpr size_t kPrntBytes = (T + N_CHAR) * sizeof(int16_t);

void Terminate() {
  ReleaseIOBuffers();
  FreeMem(text_buf);
  FreeMem(tree.freq);
  FreeMem(tree.son);
  FreeMem(tree.prnt);
  text_buf = nullptr;
  tree = CodeTree{};
}

void Initialize() {
  text_buf = static_cast<uint8_t*>(GetMem(N));
  tree.freq = static_cast<uint16_t*>(GetMem(kFreqBytes));
  tree.son = static_cast<int16_t*>(GetMem(kSonBytes));
  tree.prnt = static_cast<int16_t*>(GetMem(kPrntBytes));
  SetReadBuffer(DefaultBufferSize);
  SetWriteBuffer(DefaultBufferSize);
}

void Init() {
  ResetIOPositions();
  std::memset(text_buf, 0, N);
  std::memset(tree.freq, 0, kFreqBytes);
  std::memset(tree.son, 0, kSonBytes);
  std::memset(tree.prnt, 0, kPrntBytes);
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

int DecodeChar(BitReader& bits) {
  // The positions walked, root first, let the update skip the parent links.
  int16_t path[T];
  const int16_t* son = tree.son;
  int node = R;
  int depth = 0;
  path[depth++] = R;
  // While InBuf holds the bits, walk them from the window without the tests of
  // a bit-by-bit read; the end of input cannot be met on the way.
  if (const unsigned peekable = bits.PeekableBits(); peekable > 0) {
    uint64_t window = bits.Peek();
    unsigned used = 0;
    do {
      node = son[node] + static_cast<int>(window >> 63);
      window <<= 1;
      path[depth++] = static_cast<int16_t>(node);
    } while (son[node] < T && ++used < peekable);
    bits.SkipEndingWithBit(static_cast<unsigned>(depth - 1));
  }
  while (son[node] < T) {
    node = son[node] + static_cast<int>(bits.GetBit());
    path[depth++] = static_cast<int16_t>(node);
    if (bits.RanDry()) throw ECompress("");
  }
  const int symbol = son[node] - T;
  Update(tree, symbol, {path, static_cast<size_t>(depth)});
  return symbol;
}

// The position code and its 6 low bits take at most 14 bits.
constexpr unsigned kLongestPosition = 14;

unsigned DecodePosition(BitReader& bits) {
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
      const unsigned start = (r - DecodePosition(bits) - 1) & kRingMask;
      const int length = MatchLength(c);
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
  FillRing();
  DecodeLoop();
  FlushOutput();
}
