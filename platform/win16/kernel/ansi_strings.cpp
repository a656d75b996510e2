// KERNEL string helpers in the Windows (ANSI) character set.
#include <cstring>
#include <string>

#include "platform/runtime/ansi_collation.h"
#include "platform/runtime/charset.h"
#include "platform/win16/kernel.h"

// A null pointer counts as length 0.
int lstrlen(const char* s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

// A null argument compares as an empty string.
int lstrcmpi(const char* a, const char* b) { return CompareAnsiIgnoringCase(a ? a : "", b ? b : ""); }

UINT AnsiLowerBuff(char* text, UINT length) {
  // A null text is left alone, but the requested length is still returned.
  for (UINT i = 0; text && i < length; ++i) text[i] = AnsiLowerChar(text[i]);
  return length;
}

// Lowers the characters up to the terminator and leaves the terminator itself as it is.
char* AnsiLower(char* text) {
  AnsiLowerBuff(text, static_cast<UINT>(lstrlen(text)));
  return text;
}

char* AnsiUpper(char* text) {
  for (char* p = text; p && *p; ++p) *p = AnsiUpperChar(*p);
  return text;
}

// The buffers may be the same; the single-byte sets keep the length.
void AnsiToOem(const char* ansi, char* oem) {
  // The conversion is finished before the copy, so the same buffer may be both source and target.
  // The size() + 1 copy also writes the terminator.
  std::string converted = ConvertText(ansi, Charset::Ansi, Charset::Oem);
  std::memcpy(oem, converted.c_str(), converted.size() + 1);
}

void OemToAnsi(const char* oem, char* ansi) {
  std::string converted = ConvertText(oem, Charset::Oem, Charset::Ansi);
  std::memcpy(ansi, converted.c_str(), converted.size() + 1);
}
