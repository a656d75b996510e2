/*
 * Converts text among UTF-8 and two single-byte sets, ANSI and OEM, which share one table for
 * bytes 0x80 to 0xFF. Each character is decoded to a code point and encoded again. Characters the
 * target set lacks, and malformed UTF-8, become an underscore. Case mapping works on code points,
 * so the ANSI character helpers and the case-blind name comparison share the same decode, map and
 * encode path.
 */
#include "platform/runtime/charset.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = U'_';

// Upper half (0x80..0xFF) of code page 1252; the lower half is ASCII. The five
// bytes 1252 leaves undefined stand for the C1 controls of the same number.
constexpr std::array<char16_t, 128> kAnsiHigh = [] {
  std::array<char16_t, 128> t{};
  constexpr char16_t c1[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) t[i] = c1[i];
  // Entries 32 to 127 give a code point equal to the byte itself, 0xA0 to 0xFF.
  for (int i = 32; i < 128; ++i) t[i] = static_cast<char16_t>(0x80 + i);  // Latin-1
  return t;
}();

// The emulated machine's OEM code page is 1252 as well: DOS then keeps every
// character a Windows name can hold, and ANSI <-> OEM never loses one.
const std::array<char16_t, 128>& HighHalf(Charset) { return kAnsiHigh; }

void Encode(char32_t c, Charset set, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (set != Charset::Utf8) {
    const auto& high = HighHalf(set);
    // A linear search of the 128 entries; a hit writes the byte whose slot matched.
    for (size_t k = 0; k < high.size(); ++k) {
      if (high[k] == c) {
        out += static_cast<char>(0x80 + k);
        return;
      }
    }
    out += static_cast<char>(kReplacement);
  } else if (c < 0x800) {
    // For U+00E9, 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char ConvertAnsiChar(char c, char32_t (*map)(char32_t)) {
  size_t i = 0;
  std::string_view one(&c, 1);
  std::string out;
  // A mapped character the set cannot hold comes back as the replacement.
  Encode(map(NextCharacter(one, i, Charset::Ansi)), Charset::Ansi, out);
  return out[0];
}

}  // namespace

char32_t NextCharacter(std::string_view s, size_t& i, Charset set) {
  // Requires i < s.size(); i always advances past at least the lead byte.
  auto byte = static_cast<unsigned char>(s[i++]);
  if (byte < 0x80) return byte;
  if (set != Charset::Utf8) return HighHalf(set)[byte - 0x80];
  int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
  // A continuation byte (0x80 to 0xBF) in lead position gives the replacement.
  if (extra < 0) return kReplacement;
  // Keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three continuation
  // bytes. For C3 A9, c starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
  char32_t c = byte & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // A missing or wrong continuation byte yields the replacement and leaves i on it, so that byte
    // is read again as a new character.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

int AnsiByteOf(char32_t c) {
  std::string out;
  Encode(c, Charset::Ansi, out);
  // Encode writes the replacement for a character the set lacks.
  bool lacking = out[0] == static_cast<char>(kReplacement) && c != kReplacement;
  return lacking ? -1 : static_cast<unsigned char>(out[0]);
}

std::string ConvertText(std::string_view text, Charset from, Charset to) {
  // ASCII is the same in all three sets, and most names are nothing else.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) Encode(NextCharacter(text, i, from), to, out);
  return out;
}

char32_t UpperCodePoint(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // The 0x20 shift is limited to these ranges, with 0xF7 excluded; 0xDF lies outside them and maps
  // to itself.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    // These pairs have cases that are not 0x20 apart.
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

char32_t LowerCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
  }
}

char AnsiUpperChar(char c) { return ConvertAnsiChar(c, UpperCodePoint); }
char AnsiLowerChar(char c) { return ConvertAnsiChar(c, LowerCodePoint); }

bool SameNameIgnoringCase(std::string_view a, std::string_view b, Charset set) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // Each code point is upper-cased before comparing, so a multibyte UTF-8 character compares as
    // one unit. Texts of different character counts never match.
    if (UpperCodePoint(NextCharacter(a, i, set)) != UpperCodePoint(NextCharacter(b, j, set))) return false;
  }
  return i == a.size() && j == b.size();
}
