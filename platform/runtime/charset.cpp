#include "platform/runtime/charset.h"

#include <array>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = U'_';

// Upper halves (0x80..0xFF) of the two single-byte sets; the lower halves are ASCII.
constexpr std::array<char16_t, 128> kAnsiHigh = [] {
  std::array<char16_t, 128> t{};
  constexpr char16_t c1[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) t[i] = c1[i];
  for (int i = 32; i < 128; ++i) t[i] = static_cast<char16_t>(0x80 + i);  // Latin-1
  return t;
}();

constexpr std::array<char16_t, 128> kOemHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

const std::array<char16_t, 128>& HighHalf(Charset set) { return set == Charset::Ansi ? kAnsiHigh : kOemHigh; }

// Reads one character at `i` and advances past it.
char32_t Decode(std::string_view s, size_t& i, Charset set) {
  auto byte = static_cast<unsigned char>(s[i++]);
  if (byte < 0x80) return byte;
  if (set != Charset::Utf8) return HighHalf(set)[byte - 0x80];
  int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
  if (extra < 0) return kReplacement;
  char32_t c = byte & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

void Encode(char32_t c, Charset set, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (set != Charset::Utf8) {
    const auto& high = HighHalf(set);
    for (size_t k = 0; k < high.size(); ++k) {
      if (high[k] == c) {
        out += static_cast<char>(0x80 + k);
        return;
      }
    }
    out += static_cast<char>(kReplacement);
  } else if (c < 0x800) {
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
  Encode(map(Decode(one, i, Charset::Ansi)), Charset::Ansi, out);
  return out[0];
}

}  // namespace

int AnsiByteOf(char32_t c) {
  std::string out;
  Encode(c, Charset::Ansi, out);
  // Encode writes the replacement for a character the set lacks.
  bool lacking = out[0] == static_cast<char>(kReplacement) && c != kReplacement;
  return lacking ? -1 : static_cast<unsigned char>(out[0]);
}

std::string ConvertText(std::string_view text, Charset from, Charset to) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) Encode(Decode(text, i, from), to, out);
  return out;
}

char32_t UpperCodePoint(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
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
    if (UpperCodePoint(Decode(a, i, set)) != UpperCodePoint(Decode(b, j, set))) return false;
  }
  return i == a.size() && j == b.size();
}
