#include "platform/dos/dos_datetime.h"

#include <algorithm>

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {  // month 0..11
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 1 && IsLeapYear(year) ? 29 : kDays[month];
}

// The offset from UTC in force at `moment`.
std::optional<long> OffsetAt(time_t moment) {
  std::tm local{};
  if (!localtime_r(&moment, &local)) return std::nullopt;
  return local.tm_gmtoff;
}

// The moment a local time names, as mktime finds it with the daylight-saving
// flag left open; mktime re-reads the zone file on every call, which costs a
// file status per extracted file, while localtime_r after one tzset does not.
// Near a change of offset the local time may name two moments (the earlier
// is taken) or none (the hour skipped: read with the offset before it).
std::optional<time_t> LocalTimeToTime(std::tm tm) {
  static const bool zone_read = (tzset(), true);
  (void)zone_read;
  constexpr time_t kDay = 24 * 60 * 60;
  const time_t as_utc = timegm(&tm);
  const auto before = OffsetAt(as_utc - kDay), after = OffsetAt(as_utc + kDay);
  if (!before || !after) return std::nullopt;
  const time_t by_before = as_utc - *before, by_after = as_utc - *after;
  const bool before_holds = OffsetAt(by_before) == before, after_holds = OffsetAt(by_after) == after;
  if (before_holds && after_holds) return std::min(by_before, by_after);
  return after_holds ? by_after : by_before;
}

}  // namespace

std::optional<time_t> DosDateTimeToTime(uint32_t dos_date_time) {
  uint32_t date = dos_date_time >> 16, time = dos_date_time & 0xFFFF;
  std::tm tm{};
  tm.tm_year = static_cast<int>(date >> 9) + 80;
  tm.tm_mon = static_cast<int>((date >> 5) & 0x0F) - 1;
  tm.tm_mday = static_cast<int>(date & 0x1F);
  tm.tm_hour = static_cast<int>(time >> 11);
  tm.tm_min = static_cast<int>((time >> 5) & 0x3F);
  tm.tm_sec = static_cast<int>(time & 0x1F) * 2;
  // DOS has no 31 February, nor a 61st minute.
  if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > DaysInMonth(tm.tm_year + 1900, tm.tm_mon) ||
      tm.tm_hour > 23 || tm.tm_min > 59 || tm.tm_sec > 59)
    return std::nullopt;
  return LocalTimeToTime(tm);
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
