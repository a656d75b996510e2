#include "codec/code_tree.h"

#include <algorithm>
#include <cstring>


namespace codec {

void StartHuff(CodeTree& tree) {
  for (int s = 0; s < N_CHAR; ++s) {
    tree.freq[s] = 1;
    tree.son[s] = static_cast<int16_t>(s + T);
    tree.prnt[s + T] = static_cast<int16_t>(s);
  }
  for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
    tree.freq[j] = static_cast<uint16_t>(tree.freq[i] + tree.freq[i + 1]);
    tree.son[j] = static_cast<int16_t>(i);
    tree.prnt[i] = tree.prnt[i + 1] = static_cast<int16_t>(j);
  }
  for (int i = T; i < kFreqEntries; ++i) tree.freq[i] = 0xFFFF;
  tree.prnt[R] = 0;
}

void Reconst(CodeTree& tree) {
  uint16_t* const freq = tree.freq;
  int16_t* const son = tree.son;
  int16_t* const prnt = tree.prnt;

  // Leaves to the bottom, halved and rounded up; they stay sorted.
  for (int i = 0, j = 0; i < T; ++i) {
    if (son[i] >= T) {
      freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
      son[j] = son[i];
      ++j;
    }
  }
  // Pair them up again, each new node after all nodes of equal frequency.
  for (int i = 0, j = N_CHAR; j < T; i += 2, ++j) {
    const uint16_t f = static_cast<uint16_t>(freq[i] + freq[i + 1]);
    const int k = static_cast<int>(std::upper_bound(freq, freq + j, f) - freq);
    std::memmove(&freq[k + 1], &freq[k], (j - k) * sizeof(freq[0]));
    std::memmove(&son[k + 1], &son[k], (j - k) * sizeof(son[0]));
    freq[k] = f;
    son[k] = static_cast<int16_t>(i);
  }
  for (int i = 0; i < T; ++i) {
    const int k = son[i];
    prnt[k] = static_cast<int16_t>(i);
    if (k < T) prnt[k + 1] = static_cast<int16_t>(i);
  }
}

namespace {

// The last position from `from` on whose frequency is below k, given that
// freq[from] is. Frequencies are sorted and the sentinels stop the search:
// runs of equal frequencies, which many leaves make, are crossed a stride at a
// time, then the stride is halved down to one position.
ptrdiff_t LastBelow(const uint16_t* freq, ptrdiff_t from, uint16_t k) {
  if (freq[from + 1] >= k) return from;  // the most common case: no tie above
  ptrdiff_t below = from + 1;
  while (freq[below + kSearchStride] < k) below += kSearchStride;
#pragma GCC unroll 8
  for (ptrdiff_t step = kSearchStride / 2; step > 0; step /= 2) {
    if (freq[below + step] < k) below += step;
  }
  return below;
}

}  // namespace

int Exchange(CodeTree& tree, int c, uint16_t k) {
  uint16_t* const freq = tree.freq;
  int16_t* const son = tree.son;
  int16_t* const prnt = tree.prnt;
  const ptrdiff_t at = c;
  const ptrdiff_t l = LastBelow(freq, at + 1, k);
  freq[at] = freq[l];
  freq[l] = k;

  const ptrdiff_t i = son[at];
  prnt[i] = static_cast<int16_t>(l);
  if (i < T) prnt[i + 1] = static_cast<int16_t>(l);
  const ptrdiff_t j = son[l];
  son[l] = static_cast<int16_t>(i);
  prnt[j] = static_cast<int16_t>(c);
  if (j < T) prnt[j + 1] = static_cast<int16_t>(c);
  son[at] = static_cast<int16_t>(j);
  return static_cast<int>(l);
}

}  // namespace codec
