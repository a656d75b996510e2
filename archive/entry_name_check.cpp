#include "archive/entry_name_check.h"

#include <string_view>

namespace {
// DOS takes '/' as a separator too, so both split components.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

bool IsSafeEntryName(const ShortString& name) {
  std::string_view text = name.view();
  if (text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1])) return false;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || IsSeparator(text[i])) {
      if (text.substr(start, i - start) == "..") return false;
      start = i + 1;
      continue;
    }
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F || c == ':') return false;
  }
  return true;
}
