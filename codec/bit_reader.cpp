#include "codec/bit_reader.h"

namespace codec {

namespace {

// The end of the unread bytes of InBuf, as the byte source's positions say.
const uint8_t* UnreadEnd() { return InBuf + (GetPosn > IOGetBuf ? GetPosn - 1 : IOGetBuf); }

}  // namespace

BitReader::BitReader() : next_(InBuf + GetPosn - 1), end_(UnreadEnd()) {}

void BitReader::FillFromTail() {
  while (held_ <= 56 && next_ != end_) {
    window_ |= uint64_t{*next_++} << (56 - held_);
    held_ += 8;
  }
}

// The 16-bit reader wants a byte that is not in the window, so the window holds
// just its bits and InBuf has nothing beyond them: read through the byte source,
// which calls the read routine when InBuf is used up.
void BitReader::FetchByte() {
  unsigned byte;
  if (next_ != end_) {
    byte = *next_++;
  } else {
    GetPosn = static_cast<uint16_t>(next_ - InBuf + 1);
    uint8_t delivered = 0;
    uint16_t got = 0;
    GetBytesBuff(&delivered, 1, got);
    EOI_ = EOI_ || got == 0;
    byte = got == 0 ? 0u : delivered;
    next_ = InBuf + GetPosn - 1;
    end_ = UnreadEnd();
  }
  window_ |= uint64_t{byte} << (56 - held_);
  held_ += 8;
}

bool BitReader::NothingFollowsTheEndBit() {
  if (EOI_) return true;
  // The 16-bit reader holds the end bit and 7 zeros and has read all input so
  // far: ask whether more follows, as its next load would.
  if (lit_len_ != 8 || held_ != lit_len_ || next_ != end_) return false;
  GetPosn = static_cast<uint16_t>(next_ - InBuf + 1);
  if (!InputRemains()) return true;
  next_ = InBuf + GetPosn - 1;  // refilled
  end_ = UnreadEnd();
  return false;
}

}  // namespace codec
