#pragma once
// The three character sets names travel in: the Windows (ANSI, code page
// 1252) set the program works in, the OEM set DOS keeps names in (on this
// machine code page 1252 too, so that no name loses a character on the way),
// and the host's UTF-8. A character the target set lacks becomes '_', so that
// a converted name never gains a wildcard or a separator.
#include <string>
#include <string_view>

enum class Charset { Ansi, Oem, Utf8 };

std::string ConvertText(std::string_view text, Charset from, Charset to);

// The character at `at` in a text of the given set, moving `at` past it; a
// broken UTF-8 sequence reads as '_'.
char32_t NextCharacter(std::string_view text, size_t& at, Charset set);

// The byte of the ANSI set that stands for a code point; -1 where the set lacks it.
int AnsiByteOf(char32_t c);

// Case folding for names, by Unicode code point: ASCII, Latin-1 and the few
// extra letters of the ANSI set.
char32_t UpperCodePoint(char32_t c);
char32_t LowerCodePoint(char32_t c);

// Single characters of the ANSI set, through the code point rules above.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);

// Names compared without regard to case, both in the given set.
bool SameNameIgnoringCase(std::string_view a, std::string_view b, Charset set);
