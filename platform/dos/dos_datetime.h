#pragma once
// DOS date and time: 32 bits, date in the high word (years from 1980, month,
// day), time in the low word (hours, minutes, seconds / 2), in local time.
#include <cstdint>
#include <ctime>
#include <optional>

// Empty for a value that names no valid date.
std::optional<time_t> DosDateTimeToTime(uint32_t dos_date_time);
// Times before 1980 or after 2107 are clamped to the range DOS can hold.
uint32_t TimeToDosDateTime(time_t time);
