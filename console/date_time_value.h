#pragma once
// The archive's date-time value: days counted so that 1 is 1 January of the
// year 1 (proleptic Gregorian), the fraction being the time of day.
#include <ctime>
#include <optional>

// A host time (seconds and nanoseconds since the epoch) in local time,
// to the millisecond.
long double DateTimeValueOfHostTime(time_t seconds, long nanoseconds);

struct CivilDateTime {
  int year, month, day, hour, minute, second;
};

// To the nearest second; empty for a value that denotes no date (day 0 or
// less) or lies beyond the year 9999.
std::optional<CivilDateTime> CivilOfDateTimeValue(double value);
