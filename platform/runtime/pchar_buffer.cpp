/*
 * Keeps one heap copy of the latest string passed to StrPChar, freeing the previous copy on each
 * call and at program exit.
 */
#include "platform/runtime/pchar_buffer.h"

#include <cstring>

#include "platform/runtime/exit_procs.h"
#include "platform/runtime/heap.h"

namespace {
char* g_buffer = nullptr;
}  // namespace

char* StrPChar(const ShortString& Msg) {
  // The last buffer is released at program end, however it ends.
  static const bool registered = (AddExitProc(StrPFree), true);
  (void)registered;
  // The old buffer is freed before the new block is requested, so if GetMem throws the pointer is
  // already null.
  StrPFree();
  auto* buffer = static_cast<char*>(GetMem(Msg.size() + 1));
  std::memcpy(buffer, Msg.c_str(), Msg.size());
  buffer[Msg.size()] = '\0';
  g_buffer = buffer;
  return g_buffer;
}

void StrPFree() {
  FreeMem(g_buffer);
  g_buffer = nullptr;
}

const char* StrPCharBuffer() { return g_buffer; }
