/*
 * Converts between host times and the archive's fractional day count through a day number counted
 * from 1 January 1970. The civil helpers map dates to and from that number, and kEpochDay moves it
 * onto the archive's scale. Both directions use local time, and the value itself carries no time
 * zone.
 */
#include "console/date_time_value.h"

#include <cmath>
#include <cstdint>

namespace {

// 1 January 1970 as a day count of the date-time value.
constexpr int64_t kEpochDay = 719163;
constexpr int64_t kSecondsPerDay = 86400;

// Days since 1 January 1970 of a proleptic Gregorian date, and back: the
// usual era arithmetic over 400-year cycles.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the last months of the previous year, so a leap day falls at the
  // end of the counted year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, CivilDateTime& out) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

}  // namespace

long double DateTimeValueOfHostTime(time_t seconds, long nanoseconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t day = DaysFromCivil(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday) + kEpochDay;
  // Noon gives 43,200,000 ms, half of the 86,400,000 in a day, so 1970-01-01 12:00 local becomes
  // 719163.5.
  const int64_t millis = (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000 + nanoseconds / 1'000'000;
  return static_cast<long double>(day) + static_cast<long double>(millis) / (kSecondsPerDay * 1000);
}

std::optional<CivilDateTime> CivilOfDateTimeValue(double value) {
  // The negated test also rejects NaN; values of 1 or more keep total positive, so the division
  // and remainder below never see a negative number.
  if (!(value >= 1) || value >= 3652060) return std::nullopt;  // 3652060: 1 January 10000
  // Rounding before the split lets 23:59:59.6 carry into the next day rather than show second 60.
  // For example, 719163.5 gives 62,135,726,400 seconds, which is day 719163 (0 days after 1970)
  // and second 43,200, so 12:00:00.
  const auto total = static_cast<int64_t>(std::llround(value * kSecondsPerDay));
  CivilDateTime out{};
  CivilFromDays(total / kSecondsPerDay - kEpochDay, out);
  const int64_t second_of_day = total % kSecondsPerDay;
  out.hour = static_cast<int>(second_of_day / 3600);
  out.minute = static_cast<int>(second_of_day / 60 % 60);
  out.second = static_cast<int>(second_of_day % 60);
  return out;
}
