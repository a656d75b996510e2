#pragma once
// Buffered byte source and sink between the decoder's one-byte requests and the
// caller's block read and write routines. All state is process-wide: one
// decoding run at a time. Buffer positions are numbered from 1.
#include <cstdint>
#include <functional>

// Read or write routine: the buffer, the wanted (or offered) count, and the count
// actually delivered (or written).
using ByteBlockProc = std::function<void(uint8_t* buffer, uint16_t count, uint16_t& done)>;

extern ByteBlockProc GetProc;  // fills the input buffer; 0 delivered = end of input
extern ByteBlockProc PutProc;  // takes the collected output

constexpr uint16_t DefaultBufferSize = 1024;
constexpr uint16_t MINIOBUFFER = 16;
constexpr uint16_t MAXIOBUFFER = 32768;

extern uint16_t FReadBufSize;
extern uint16_t FWriteBufSize;

extern uint8_t* InBuf;      // FReadBufSize bytes during a run
extern uint16_t IOGetBuf;   // valid bytes in InBuf
extern uint16_t GetPosn;    // next unread byte of InBuf
extern uint8_t* OutBuf;     // FWriteBufSize bytes during a run
extern uint16_t PutPosn;    // next free position of OutBuf

// Sizes are clamped to MINIOBUFFER..MAXIOBUFFER.
void SetReadBuffer(uint16_t BufSize);
void SetWriteBuffer(uint16_t BufSize);

// Delivers the next n (<= FReadBufSize) input bytes; got = how many were valid.
void GetBytesBuff(uint8_t* dest, uint16_t n, uint16_t& got);
// Collects n (<= FWriteBufSize) output bytes; n = 0 flushes instead.
void PutBytesBuff(const uint8_t* src, uint16_t n, uint16_t& put);
// Hands the collected bytes to PutProc in one call, also when there are none.
void FlushOutput();

// Whether an unread input byte is held, refilling like GetBytesBuff when the
// buffer is used up; consumes nothing.
bool InputRemains();

// Per-run life of the two buffers: obtained at the current sizes (input first),
// reset to the empty state, released (each only if held).
void ObtainIOBuffers();
void ResetIOPositions();
void ReleaseIOBuffers();
