#pragma once
// The decoder's bit reader. It behaves exactly like a reader that holds at most
// 15 bits in a 16-bit word and loads one byte whenever fewer than 8 are held:
// the read routine is called at the same moments, the end-of-input flag sets at
// the same bit, and the end tests see the same held bits. That reader is kept
// as a count (`lit_len_`, its held bits); the bits themselves sit in a 64-bit
// window that may run ahead of it by whole bytes taken from InBuf. Running
// ahead has no visible effect, since the bytes were delivered already, so while
// InBuf has bytes left a whole symbol can be decoded from the window without a
// test per bit. Only the read routine and the end of input need the exact path.
#include <cstdint>
#include <cstring>

#include "codec/byte_source_sink.h"

namespace codec {

class BitReader {
 public:
  BitReader();

  unsigned GetBit() {
    if (lit_len_ < 8) LiteralLoad();
    const unsigned bit = static_cast<unsigned>(window_ >> 63);
    window_ <<= 1;
    --held_;
    --lit_len_;
    return bit;
  }

  unsigned GetByte() {
    if (lit_len_ < 8) LiteralLoad();
    const unsigned byte = static_cast<unsigned>(window_ >> 56);
    window_ <<= 8;
    held_ -= 8;
    lit_len_ -= 8;
    return byte;
  }

  // How many bits may be taken from Peek() without a test, InBuf permitting:
  // the 16-bit reader loads up to 15 bits ahead of what it has consumed, and
  // all of them must already be in the window, so that it would not have met
  // the end of InBuf. None once the input has ended: the end tests then apply.
  unsigned PeekableBits() {
    if (held_ <= 56) Fill();
    return EOI_ || held_ < kLookahead ? 0 : held_ - kLookahead;
  }
  // The unread bits, left-aligned.
  uint64_t Peek() const { return window_; }
  // Takes `count` peeked bits (at most PeekableBits()) that ended with a GetBit.
  // The 16-bit reader would then hold 7 to 14 bits, and which of those counts is
  // fixed by its bits modulo 8: each load adds 8.
  void SkipEndingWithBit(unsigned count) {
    window_ <<= count;
    held_ -= count;
    lit_len_ = 7 + ((lit_len_ - count - 7) & 7);
  }

  // Inside a code: the input has ended and nothing but appended zeros is left.
  bool RanDry() const { return EOI_ && LiteralBits() == 0; }

  // At a symbol boundary: only the end bit is left. Besides the plain rule (end
  // of input met, a 1 and zeros held) this also catches the stream whose last
  // byte is the end bit alone, 0x80, before that bit is taken for a code.
  bool AtEndBit() { return LiteralBits() == 0x8000 && NothingFollowsTheEndBit(); }

 private:
  // The 16-bit reader holds a 1 and zeros: whether they are all that is left.
  bool NothingFollowsTheEndBit();

  static constexpr unsigned kLookahead = 15;

  // The bits the 16-bit reader holds, in its 16-bit word.
  unsigned LiteralBits() const {
    return static_cast<unsigned>(window_ >> 48) & ~(0xFFFFu >> lit_len_) & 0xFFFF;
  }

  // The 16-bit reader loads a byte here; the window may have it already.
  void LiteralLoad() {
    lit_len_ += 8;
    if (held_ < lit_len_) FetchByte();
  }

  // Tops the window up from InBuf, never calling the read routine.
  void Fill() {
    if (end_ - next_ < 8) {
      FillFromTail();
      return;
    }
    uint64_t bytes;
    std::memcpy(&bytes, next_, sizeof bytes);
    bytes = __builtin_bswap64(bytes);  // stream order: first byte on top
    const unsigned take = (64 - held_) / 8;
    const unsigned bits = take * 8;
    window_ |= (bytes >> (64 - bits) << (64 - bits)) >> held_;
    held_ += bits;
    next_ += take;
  }

  void FillFromTail();
  void FetchByte();

  uint64_t window_ = 0;   // held bits, left-aligned; the bits below them are 0
  unsigned held_ = 0;     // bits in the window
  unsigned lit_len_ = 0;  // bits the 16-bit reader holds: the top ones of the window
  bool EOI_ = false;
  const uint8_t* next_;   // next byte of InBuf not in the window
  const uint8_t* end_;    // end of the unread bytes of InBuf
};

}  // namespace codec
