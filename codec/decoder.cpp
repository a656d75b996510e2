#include "codec/decoder.h"

#include <cstring>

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
  tree.freq = static_cast<uint16_t*>(GetMem((T + 1) * sizeof(uint16_t)));
  tree.son = static_cast<int16_t*>(GetMem(T * sizeof(int16_t)));
  tree.prnt = static_cast<int16_t*>(GetMem((T + N_CHAR) * sizeof(int16_t)));
  SetReadBuffer(DefaultBufferSize);
  SetWriteBuffer(DefaultBufferSize);
}

void Init() {
  ResetIOPositions();
  std::memset(text_buf, 0, N);
  std::memset(tree.freq, 0, (T + 1) * sizeof(uint16_t));
  std::memset(tree.son, 0, T * sizeof(int16_t));
  std::memset(tree.prnt, 0, (T + N_CHAR) * sizeof(int16_t));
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

// What a read through the byte source brought: the byte (0 at the end of
// input) and where the unread bytes of InBuf now lie.
struct SourceRead {
  unsigned byte;
  bool ended;
  const uint8_t* next;
  const uint8_t* end;
};

const uint8_t* UnreadEnd() { return InBuf + (GetPosn > IOGetBuf ? GetPosn - 1 : IOGetBuf); }

[[gnu::noinline]] SourceRead ReadThroughSource(const uint8_t* next) {
  GetPosn = static_cast<uint16_t>(next - InBuf + 1);
  uint8_t byte = 0;
  uint16_t got = 0;
  GetBytesBuff(&byte, 1, got);
  return {got == 0 ? 0u : byte, got == 0, InBuf + GetPosn - 1, UnreadEnd()};
}

[[gnu::noinline]] bool NoInputRemains(const uint8_t* next) {
  GetPosn = static_cast<uint16_t>(next - InBuf + 1);
  return !InputRemains();
}

// The bit reader. It lives in the decoding loop's registers and reads InBuf
// through a pointer; only when InBuf is used up does it go through the byte
// source, so the read routine is called exactly when a byte-at-a-time reader
// would call it. A byte is loaded whenever fewer than 8 bits are held, so the
// end-of-input flag and the held bits match a 16-bit reader's at every step.
class BitReader {
 public:
  BitReader() : next_(InBuf + GetPosn - 1), end_(UnreadEnd()) {}

  unsigned GetBit() {
    if (getlen_ < 8) Load();
    const unsigned bit = getbuf_ >> 15;
    getbuf_ = (getbuf_ << 1) & 0xFFFF;
    --getlen_;
    return bit;
  }

  unsigned GetByte() {
    if (getlen_ < 8) Load();
    const unsigned byte = getbuf_ >> 8;
    getbuf_ = (getbuf_ << 8) & 0xFFFF;
    getlen_ -= 8;
    return byte;
  }

  // Inside a code: the input has ended and nothing but appended zeros is left.
  bool RanDry() const { return EOI_ && getbuf_ == 0; }

  // At a symbol boundary: only the end bit is left. Besides the plain rule (end
  // of input met, a 1 and zeros held) this also catches the stream whose last
  // byte is the end bit alone, 0x80, before that bit is taken for a code.
  bool AtEndBit() {
    if (getbuf_ != 0x8000) return false;
    if (EOI_) return true;
    if (getlen_ != 8 || next_ != end_) return false;
    if (NoInputRemains(next_)) return true;
    next_ = InBuf + GetPosn - 1;  // refilled
    end_ = UnreadEnd();
    return false;
  }

 private:
  void Load() {
    unsigned byte;
    if (next_ != end_) {
      byte = *next_++;
    } else {
      const SourceRead read = ReadThroughSource(next_);
      byte = read.byte;
      EOI_ = EOI_ || read.ended;
      next_ = read.next;
      end_ = read.end;
    }
    getbuf_ |= byte << (8 - getlen_);
    getlen_ += 8;
  }

  uint32_t getbuf_ = 0;  // held bits, left-aligned in the low 16 bits
  unsigned getlen_ = 0;
  bool EOI_ = false;
  const uint8_t* next_;
  const uint8_t* end_;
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
  while (son[node] < T) {
    node = son[node] + static_cast<int>(bits.GetBit());
    path[depth++] = static_cast<int16_t>(node);
    if (bits.RanDry()) throw ECompress("");
  }
  const int symbol = son[node] - T;
  Update(tree, symbol, {path, static_cast<size_t>(depth)});
  return symbol;
}

unsigned DecodePosition(BitReader& bits) {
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
      const unsigned start = r - DecodePosition(bits) - 1;
      const int length = MatchLength(c);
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
