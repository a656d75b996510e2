#include "platform/dos/dos_datetime.h"

std::optional<time_t> DosDateTimeToTime(uint32_t dos_date_time) {
  uint32_t date = dos_date_time >> 16, time = dos_date_time & 0xFFFF;
  std::tm tm{};
  tm.tm_year = static_cast<int>(date >> 9) + 80;
  tm.tm_mon = static_cast<int>((date >> 5) & 0x0F) - 1;
  tm.tm_mday = static_cast<int>(date & 0x1F);
  tm.tm_hour = static_cast<int>(time >> 11);
  tm.tm_min = static_cast<int>((time >> 5) & 0x3F);
  tm.tm_sec = static_cast<int>(time & 0x1F) * 2;
  tm.tm_isdst = -1;
  if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 59)
    return std::nullopt;
  std::tm check = tm;
  time_t result = std::mktime(&tm);
  // mktime normalises 31 February into March; DOS has no such date.
  if (result == static_cast<time_t>(-1) || tm.tm_mday != check.tm_mday) return std::nullopt;
  return result;
}

uint32_t TimeToDosDateTime(time_t time) {
  std::tm tm{};
  if (!localtime_r(&time, &tm)) return 0;
  if (tm.tm_year < 80) return (1u << 5 | 1u) << 16;                           // 1 Jan 1980 00:00:00
  if (tm.tm_year > 80 + 127) return (127u << 9 | 12u << 5 | 31u) << 16 | (23u << 11 | 59u << 5 | 29u);  // 31 Dec 2107 23:59:58
  uint32_t date = static_cast<uint32_t>((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
  uint32_t clock = static_cast<uint32_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
  return date << 16 | clock;
}
