#pragma once
// The order the window system sorts text in (lstrcmpi, sorted list boxes):
// the Windows (ANSI) character set collated, not compared as bytes. Control
// characters, then blanks, then punctuation and symbols, then digits, then
// letters; case is folded, and an accented letter sorts right after its base
// letter. Text that is a prefix of another sorts first.
#include <cstdint>
#include <string_view>

// The character's place in that order; characters that differ only in case
// share a place, no other two do.
int AnsiCollationRank(char c);

// Negative, zero or positive as `a` sorts before, with or after `b`; zero only
// for texts that are equal without regard to case.
int CompareAnsiIgnoringCase(std::string_view a, std::string_view b);
