/*
 * Connects the decoder's small byte requests to the caller's block read and write routines.
 * GetBytesBuff serves input from InBuf, refilling through GetProc and keeping any unread bytes.
 * PutBytesBuff collects output in OutBuf and hands it to PutProc when the next bytes would not
 * fit, or on a flush. Positions count from 1, so GetPosn > IOGetBuf means InBuf is used up, and
 * PutPosn - 1 is the count collected.
 */
#include "codec/byte_source_sink.h"

#include <cassert>
#include <cstring>

#include "platform/runtime/heap.h"

ByteBlockProc GetProc;
ByteBlockProc PutProc;

uint16_t FReadBufSize = DefaultBufferSize;
uint16_t FWriteBufSize = DefaultBufferSize;

uint8_t* InBuf = nullptr;
uint16_t IOGetBuf = 0;
uint16_t GetPosn = 1;
uint8_t* OutBuf = nullptr;
uint16_t PutPosn = 1;

namespace {

uint16_t ClampBufferSize(uint16_t size) {
  if (size < MINIOBUFFER) return MINIOBUFFER;
  if (size > MAXIOBUFFER) return MAXIOBUFFER;
  return size;
}

// Keeps the unread bytes, moved to the front, and asks the read routine for the
// rest of the buffer behind them. Returns false when nothing at all is held.
bool RefillInput() {
  uint16_t delivered = 0;
  if (GetPosn > IOGetBuf) {
    GetProc(InBuf, FReadBufSize, delivered);
    IOGetBuf = delivered;
  } else {
    // Example: IOGetBuf 10, GetPosn 9: bytes 9 and 10 move to the front, and the routine is asked
    // for FReadBufSize - 2 bytes behind them.
    const uint16_t unread = static_cast<uint16_t>(IOGetBuf - GetPosn + 1);
    std::memmove(InBuf, InBuf + GetPosn - 1, unread);
    GetProc(InBuf + unread, static_cast<uint16_t>(FReadBufSize - unread), delivered);
    IOGetBuf = static_cast<uint16_t>(unread + delivered);
  }
  if (IOGetBuf == 0) return false;  // GetPosn stays: the next request asks again
  GetPosn = 1;
  return true;
}

}  // namespace

void SetReadBuffer(uint16_t BufSize) { FReadBufSize = ClampBufferSize(BufSize); }
void SetWriteBuffer(uint16_t BufSize) { FWriteBufSize = ClampBufferSize(BufSize); }

void GetBytesBuff(uint8_t* dest, uint16_t n, uint16_t& got) {
  assert(n <= FReadBufSize);
  // Refills when nothing is unread or the request runs past the valid bytes: with GetPosn 9, n 4
  // and IOGetBuf 10, 13 > 11.
  if (GetPosn > IOGetBuf || GetPosn + n > IOGetBuf + 1) {
    if (!RefillInput()) {
      got = 0;
      return;
    }
  }
  const int valid_end = IOGetBuf + 1;
  const int start = GetPosn;
  GetPosn = static_cast<uint16_t>(GetPosn + n);
  // GetPosn moves on by n even past the valid bytes, so the next request refills; if 3 bytes are
  // valid after a refill and n is 4, got is 3.
  got = GetPosn > valid_end ? static_cast<uint16_t>(valid_end - start) : n;
  std::memcpy(dest, InBuf + start - 1, got);  // bytes beyond the valid ones stay undefined
}

void PutBytesBuff(const uint8_t* src, uint16_t n, uint16_t& put) {
  assert(n <= FWriteBufSize);
  if (n == 0) {
    FlushOutput();
    return;
  }
  // Example: size 1024, PutPosn 1024, n 2: 1026 > 1025, so the 1023 collected bytes go out first.
  if (PutPosn > FWriteBufSize || PutPosn + n > FWriteBufSize + 1) {
    uint16_t written = 0;
    PutProc(OutBuf, static_cast<uint16_t>(PutPosn - 1), written);
    PutPosn = 1;
  }
  std::memcpy(OutBuf + PutPosn - 1, src, n);
  PutPosn = static_cast<uint16_t>(PutPosn + n);
  put = n;
}

void FlushOutput() {
  uint16_t written = 0;
  PutProc(OutBuf, static_cast<uint16_t>(PutPosn - 1), written);
}

bool InputRemains() { return GetPosn <= IOGetBuf || RefillInput(); }

void ObtainIOBuffers() {
  InBuf = static_cast<uint8_t*>(GetMem(FReadBufSize));
  OutBuf = static_cast<uint8_t*>(GetMem(FWriteBufSize));
}

void ResetIOPositions() {
  GetPosn = 1;
  IOGetBuf = 0;
  PutPosn = 1;
}

void ReleaseIOBuffers() {
  FreeMem(InBuf);
  InBuf = nullptr;
  FreeMem(OutBuf);
  OutBuf = nullptr;
}
