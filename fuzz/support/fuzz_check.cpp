/*
 * Prints the broken property on stderr and aborts; a property that holds returns at once.
 */
#include "fuzz/support/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

void FuzzCheck(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", property);
  std::abort();
}
