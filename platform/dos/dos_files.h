#pragma once
// Services that take a file by name (ANSI, through the 79-character hand-over).
#include <cstdint>
#include <string_view>

// True when a search for the name finds a file: ordinary, read-only, hidden
// and system files all count, so that no existing file is replaced unseen;
// directories do not.
bool DosFileExists(std::string_view name);

// 0 on success, else a DOS error code. A read-only file is not deleted, as on DOS.
int16_t DosDelete(std::string_view name);
int16_t DosSetAttributes(std::string_view name, uint16_t attributes);
// The attribute byte, or a negative DOS error code.
int16_t DosGetAttributes(std::string_view name);
