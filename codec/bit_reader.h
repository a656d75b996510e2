#pragma once
// The decoder's bit reader, exactly as the stream's reader works: at most 15
// bits held in a 16-bit word, one byte loaded through the byte source whenever
// fewer than 8 are held, zeros appended once the input has ended. It is used
// near the end of InBuf and of the input, where the moment of every load
// matters (it decides when the read routine is called and when the end is
// seen). Elsewhere the decoder reads whole symbols straight from InBuf and
// only tells the reader afterwards how far it got (see decoder.cpp).
#include <cstdint>

namespace codec {

class BitReader {
 public:
  unsigned GetBit() {
    if (getlen < 8) Load();
    const unsigned bit = getbuf >> 15;
    getbuf = static_cast<uint16_t>(getbuf << 1);
    --getlen;
    return bit;
  }

  unsigned GetByte() {
    if (getlen < 8) Load();
    const unsigned byte = getbuf >> 8;
    getbuf = static_cast<uint16_t>(getbuf << 8);
    getlen = static_cast<uint8_t>(getlen - 8);
    return byte;
  }

  // Inside a code: the input has ended and nothing but appended zeros is left.
  bool RanDry() const { return EOI && getbuf == 0; }

  // At a symbol boundary: only the end bit is left. Besides the plain rule (end
  // of input met, a 1 and zeros held) this also catches the stream whose last
  // byte is the end bit alone, 0x80, before that bit is taken for a code.
  bool AtEndBit() { return getbuf == 0x8000 && (EOI || NothingFollowsTheEndBit()); }

  // The stream bits consumed so far, counted from the start of InBuf, when all
  // held bits come from InBuf as it is now; negative when some came before a
  // refill or are appended zeros.
  int64_t ConsumedInBuf() const { return EOI ? -1 : int64_t{GetPosn()} * 8 - 8 - getlen; }

  // The bits up to `consumed` (counted as above) were taken straight from
  // InBuf, the last of them by a GetBit: take the state this reader would have.
  void ResumeAt(uint64_t consumed);

 private:
  static uint16_t GetPosn();
  void Load();
  bool NothingFollowsTheEndBit();

  uint16_t getbuf = 0;  // held bits, left-aligned, zeros below them
  uint8_t getlen = 0;   // how many bits are held
  bool EOI = false;     // the byte source has delivered nothing
};

}  // namespace codec
