/*
 * Decodes a stream of adaptively Huffman-coded symbols back into bytes, keeping all of its state
 * in namespace-level variables. Decompress drives the whole run in a fixed order: it builds the
 * position tables, allocates, zeroes, builds the starting tree, then loops decoding one symbol at
 * a time, writing literals straight out and expanding copy symbols from the ring text_buf, and
 * finally flushes OutBuf. Each decoded symbol raises its count through Update, so every later code
 * depends on all earlier symbols.
 */
#pragma once
// A deliberately plain decoder, written step by step from the description of the
// stream and without any of the production decoder's shortcuts: process-wide
// state, a 16-bit bit buffer, one byte at a time through GetBytesBuff and
// PutBytesBuff, its own code tree. The production decoder is checked against it
// byte for byte and call for call. It has no guard for a stream ending in a
// byte 0x80 whose end bit alone completes a code.
#include <cstdint>
#include <cstring>

#include "codec/byte_source_sink.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/heap.h"

namespace reference {

constexpr int N = 4096;
constexpr int F = 60;
constexpr int THRESHOLD = 2;
// 314 symbols: the 256 byte values, then one per copy length from THRESHOLD + 1 to F, so symbol
// 256 means 3 bytes and 313 means 60.
constexpr int N_CHAR = 256 - THRESHOLD + F;
// T nodes make a full binary tree over N_CHAR leaves, 627 here, and R, the last of them, is the
// root.
constexpr int T = N_CHAR * 2 - 1;
constexpr int R = T - 1;
constexpr uint16_t MAX_FREQ = 0x8000;

inline uint8_t* text_buf = nullptr;
// freq has T + 1 slots; StartHuff puts 0xFFFF in the extra one so the upward scan in Update always
// stops.
inline uint16_t* freq = nullptr;
// son[n] >= T marks a leaf for symbol son[n] - T; otherwise the children are son[n] and son[n] +
// 1. prnt has N_CHAR more slots past T, holding each leaf's parent.
inline int16_t* son = nullptr;
inline int16_t* prnt = nullptr;
inline uint16_t getbuf = 0;
inline uint8_t getlen = 0;
inline bool EOI = false;
inline uint8_t d_code[256];
inline uint8_t d_len[256];

// The decoding tables, filled from their runs.
inline void MakeTables() {
  // Each value with code length L fills 2^(8 - L) consecutive entries: 1·32 + 3·16 + 8·8 + 12·4 +
  // 24·2 + 16·1 = 256, so the 64 values cover the table exactly.
  const int lengths[6] = {3, 4, 5, 6, 7, 8};
  const int values[6] = {1, 3, 8, 12, 24, 16};  // how many values have each length
  int index = 0, value = 0;
  for (int g = 0; g < 6; g++) {
    for (int v = 0; v < values[g]; v++, value++) {
      for (int k = 0; k < (1 << (8 - lengths[g])); k++, index++) {
        d_code[index] = static_cast<uint8_t>(value);
        d_len[index] = static_cast<uint8_t>(lengths[g]);
      }
    }
  }
}

inline void Terminate() {
  FreeMem(InBuf);
  InBuf = nullptr;
  FreeMem(OutBuf);
  OutBuf = nullptr;
  FreeMem(text_buf);
  FreeMem(freq);
  FreeMem(son);
  FreeMem(prnt);
  text_buf = nullptr;
  freq = nullptr;
  son = nullptr;
  prnt = nullptr;
}

inline void Initialize() {
  text_buf = static_cast<uint8_t*>(GetMem(N));
  freq = static_cast<uint16_t*>(GetMem(2 * (T + 1)));
  son = static_cast<int16_t*>(GetMem(2 * T));
  prnt = static_cast<int16_t*>(GetMem(2 * (T + N_CHAR)));
  SetReadBuffer(DefaultBufferSize);
  SetWriteBuffer(DefaultBufferSize);
}

inline void Init() {
  EOI = false;
  getbuf = 0;
  getlen = 0;
  GetPosn = 1;
  IOGetBuf = 0;
  PutPosn = 1;
  memset(text_buf, 0, N);
  memset(freq, 0, 2 * (T + 1));
  memset(son, 0, 2 * T);
  memset(prnt, 0, 2 * (T + N_CHAR));
}

// Leaves start at count 1, and internal node j joins nodes i and i + 1 in order, which keeps freq
// non-decreasing; the root's parent is set to 0, the value that ends Update's climb.
inline void StartHuff() {
  int i, j;
  for (i = 0; i < N_CHAR; i++) {
    freq[i] = 1;
    son[i] = i + T;
    prnt[i + T] = i;
  }
  i = 0;
  j = N_CHAR;
  while (j <= R) {
    freq[j] = freq[i] + freq[i + 1];
    son[j] = i;
    prnt[i] = prnt[i + 1] = j;
    i += 2;
    j++;
  }
  freq[T] = 0xFFFF;
  prnt[R] = 0;
}

inline void LoadByte() {
  uint8_t b = 0;
  uint16_t got = 0;
  GetBytesBuff(&b, 1, got);
  if (got == 0) {
    b = 0;
    EOI = true;
  }
  // The new byte lands just below the held bits: with getlen 3 it is shifted by 5 into bits 12..5.
  // Callers only load when getlen is below 8.
  getbuf |= b << (8 - getlen);
  getlen += 8;
}

inline int GetBit() {
  if (getlen < 8) LoadByte();
  int i = getbuf;
  getbuf <<= 1;
  getlen--;
  return (i & 0x8000) ? 1 : 0;
}

inline int GetByte() {
  if (getlen < 8) LoadByte();
  uint16_t i = getbuf;
  getbuf <<= 8;
  getlen -= 8;
  return i >> 8;
}

inline void Reconst() {
  int i, j, k;
  uint16_t f;
  j = 0;
  for (i = 0; i < T; i++) {
    if (son[i] >= T) {
      // Leaves are packed to the front with counts halved and rounded up, so 1 stays 1 and 5
      // becomes 3.
      freq[j] = (freq[i] + 1) / 2;
      son[j] = son[i];
      j++;
    }
  }
  for (i = 0, j = N_CHAR; j < T; i += 2, j++) {
    f = freq[i] + freq[i + 1];
    for (k = j - 1; freq[k] > f; k--) {
    }
    k++;
    for (int m = j; m > k; m--) {
      freq[m] = freq[m - 1];
      son[m] = son[m - 1];
    }
    freq[k] = f;
    son[k] = i;
  }
  for (i = 0; i < T; i++) {
    k = son[i];
    prnt[k] = i;
    if (k < T) prnt[k + 1] = i;
  }
}

inline void Update(int s) {
  int i, j, k, l, c;
  if (freq[R] == MAX_FREQ) Reconst();
  c = prnt[s + T];
  do {
    freq[c]++;
    k = freq[c];
    if (k > freq[c + 1]) {
      // The scan finds the last node whose count is still below k: with counts 3,3,3,5 and the
      // first 3 raised to 4, l ends on the third 3, and the two nodes swap subtrees.
      l = c + 1;
      while (k > freq[l]) l++;
      l--;
      freq[c] = freq[l];
      freq[l] = k;
      i = son[c];
      j = son[l];
      son[l] = i;
      son[c] = j;
      prnt[i] = l;
      if (i < T) prnt[i + 1] = l;
      prnt[j] = c;
      if (j < T) prnt[j + 1] = c;
      c = l;
    }
    c = prnt[c];
  } while (c != 0);
}

inline int DecodeChar() {
  int c = son[R];
  while (c < T) {
    c = son[c + GetBit()];
    if (EOI && getbuf == 0) throw ECompress("");
  }
  c -= T;
  Update(c);
  return c;
}

inline int DecodePosition() {
  int i = GetByte();
  int c = d_code[i] << 6;
  // Of the 8 bits read, the code took L, so 8 - L remain; reading L - 2 more gives exactly the 6
  // low bits of the position.
  int j = d_len[i] - 2;
  while (j--) i = (i << 1) + GetBit();
  return c | (i & 0x3F);
}

inline void PutByte(uint8_t c) {
  uint16_t put = 0;
  PutBytesBuff(&c, 1, put);
}

inline void Decompress() {
  MakeTables();
  try {
    Initialize();
    InBuf = static_cast<uint8_t*>(GetMem(FReadBufSize));
    OutBuf = static_cast<uint8_t*>(GetMem(FWriteBufSize));
  } catch (...) {
    Terminate();
    throw;
  }
  Init();
  StartHuff();
  // The ring starts as N - F spaces followed by the zeros Init left, and writing begins at N - F.
  for (int i = 0; i < N - F; i++) text_buf[i] = ' ';
  int r = N - F;
  try {
    do {
      int c = DecodeChar();
      if (c < 256) {
        PutByte(c);
        text_buf[r++] = c;
        r &= (N - 1);
      } else {
        // Position 0 names the byte just before r; copying one byte at a time lets a copy overlap
        // its own output and repeat a run.
        int i = (r - DecodePosition() - 1) & (N - 1);
        int j = c - 255 + THRESHOLD;
        for (int k = 0; k < j; k++) {
          c = text_buf[(i + k) & (N - 1)];
          PutByte(c);
          text_buf[r++] = c;
          r &= (N - 1);
        }
      }
    } while (!(EOI && getbuf == 0x8000));
  } catch (...) {
  }
  try {
    uint16_t put = 0;
    // This flush runs even when decoding ended on an exception; if the flush itself fails,
    // everything is freed before the rethrow.
    PutProc(OutBuf, PutPosn - 1, put);
  } catch (...) {
    Terminate();
    throw;
  }
  Terminate();
}

}  // namespace reference
