#include "codec/bit_reader.h"

#include "codec/byte_source_sink.h"

namespace codec {

uint16_t BitReader::GetPosn() { return ::GetPosn; }

void BitReader::Load() {
  uint8_t byte = 0;
  uint16_t got = 0;
  GetBytesBuff(&byte, 1, got);
  if (got == 0) {
    byte = 0;
    EOI = true;
  }
  getbuf = static_cast<uint16_t>(getbuf | byte << (8 - getlen));
  getlen = static_cast<uint8_t>(getlen + 8);
}

void BitReader::ResumeAt(uint64_t consumed) {
  // A GetBit leaves 7 to 14 bits held, which fixes how many whole bytes were loaded.
  const uint64_t loaded = (consumed + 14) / 8;
  ::GetPosn = static_cast<uint16_t>(loaded + 1);
  getlen = static_cast<uint8_t>(loaded * 8 - consumed);
  const uint8_t* at = InBuf + consumed / 8;
  const uint32_t bits = (uint32_t{at[0]} << 16 | uint32_t{at[1]} << 8 | at[2]) << (consumed % 8);
  getbuf = static_cast<uint16_t>((bits >> 8) & ~(0xFFFFu >> getlen));
}

bool BitReader::NothingFollowsTheEndBit() {
  // Held: the end bit and 7 zeros, the whole of the last byte read, and InBuf
  // has nothing after it. Ask whether more input follows, as the next load would.
  if (getlen != 8 || ::GetPosn <= IOGetBuf) return false;
  return !InputRemains();
}

}  // namespace codec
