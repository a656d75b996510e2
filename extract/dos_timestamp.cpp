#include "extract/dos_timestamp.h"

#include <cmath>

namespace {

constexpr double kHalfMillisecond = 1.0 / 172'800'000.0;  // in days
constexpr double kMillisecondsPerDay = 86'400'000.0;
// Day 1 (1 January of the year 1) lies this many days before 1 March of the year 0.
constexpr int64_t kDay1FromMarchYear0 = 306;

struct CivilDate {
  int64_t year;
  unsigned month;
  unsigned day;
};

// Gregorian calendar in 400-year eras counted from 1 March, so that the leap
// day falls at the end of each counted year.
CivilDate DecodeDayNumber(int64_t day_number) {
  const int64_t z = day_number + kDay1FromMarchYear0 - 1;
  const int64_t era = z / 146097;
  const int64_t day_of_era = z - era * 146097;
  const int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t month_from_march = (5 * day_of_year + 2) / 153;
  const auto day = static_cast<unsigned>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  const auto month = static_cast<unsigned>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  return {era * 400 + year_of_era + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

uint32_t DateTimeToDosDateTime(double DateTime) {
  const double value = DateTime + kHalfMillisecond;
  const double whole_days = std::trunc(value);
  // Far beyond any date DOS can hold; also keeps the integer conversion defined.
  if (!(whole_days > 0) || whole_days > 1e9) return 0;
  const CivilDate date = DecodeDayNumber(static_cast<int64_t>(whole_days));
  if (date.year < 1980 || date.year > 2099) return 0;

  const auto milliseconds = static_cast<uint32_t>((value - whole_days) * kMillisecondsPerDay);
  const uint32_t hour = milliseconds / 3'600'000;
  const uint32_t minute = milliseconds / 60'000 % 60;
  const uint32_t second = milliseconds % 60'000 / 1'000;
  const uint32_t dos_time = hour * 2048 + minute * 32 + second / 2;
  const uint32_t dos_date = static_cast<uint32_t>(date.year - 1980) * 512 + date.month * 32 + date.day;
  return dos_date << 16 | dos_time;
}
