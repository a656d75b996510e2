#pragma once
// From the archive's date-time value (days counted from 1 January of the year
// 1, proleptic Gregorian, the fraction being the time of day) to a DOS date and
// time: the date in the high word, the time in the low word.
#include <cstdint>

// Rounded to the nearest millisecond, then odd seconds dropped to the even one
// below. 0 for a day number of 0 or less and for years outside 1980..2099.
uint32_t DateTimeToDosDateTime(double DateTime);
