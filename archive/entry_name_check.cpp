#include "archive/entry_name_check.h"

#include <string_view>

namespace {
// DOS takes '/' as a separator too, so both split components.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsForbiddenCharacter(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::string_view(":*?<>|\"").find(static_cast<char>(c)) != std::string_view::npos;
}

// "." and ".." would name the directory itself or its parent; an empty
// component makes a file name empty or doubles a separator.
bool IsSafeComponent(std::string_view component) {
  return !component.empty() && component != "." && component != "..";
}
}  // namespace

bool IsSafeEntryName(const ShortString& name) {
  std::string_view text = name.view();
  if (!text.empty() && IsSeparator(text[0])) text.remove_prefix(1);
  // An empty name is read as it is; no file can be made of it.
  if (text.empty()) return true;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || IsSeparator(text[i])) {
      if (!IsSafeComponent(text.substr(start, i - start))) return false;
      start = i + 1;
    } else if (IsForbiddenCharacter(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return true;
}
