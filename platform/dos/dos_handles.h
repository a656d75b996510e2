#pragma once
// DOS file handles over host file descriptors. Names are ANSI short strings and
// pass through the 79-character hand-over. Failures come back as a negative
// DOS error code, never as an exception.
#include <cstdint>
#include <string_view>

// Access in the low bits of the mode byte: 0 read, 1 write, 2 read/write; the
// sharing bits (0x40 deny-none and friends) have no meaning for one process.
int16_t DosOpen(std::string_view name, uint8_t mode);
// An empty file with normal attributes; an existing one is truncated unless it
// is read-only, hidden or system (or a directory), which fails as on DOS.
int16_t DosCreate(std::string_view name);

int32_t DosRead(int16_t handle, void* buffer, int32_t count);         // bytes read, or negative
int32_t DosWrite(int16_t handle, const void* buffer, int32_t count);  // bytes written, or negative
int32_t DosSeek(int16_t handle, int32_t offset, int origin);          // new position, or negative
int16_t DosClose(int16_t handle);                                     // 0, or negative

// DOS time in the low word, DOS date in the high word; local time.
int16_t DosSetDateTime(int16_t handle, uint32_t dos_date_time);
int16_t DosGetDateTime(int16_t handle, uint32_t& dos_date_time);
// The attributes of the file open as `handle`, as DosSetAttributes gives them
// by name, without looking the name up again; 0, or negative.
int16_t DosSetHandleAttributes(int16_t handle, uint16_t attributes);
