// From the archive's date-time values to DOS date and time.
#include "extract/dos_timestamp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/extract/encoded_archive.h"

namespace {

// Packs the date into the high 16 bits (year-1980 in bits 9-15, month in 5-8, day in 0-4) and the
// time into the low 16 (hour 11-15, minute 5-10, second/2 in 0-4). For example, 1997-01-13
// 11:16:19 gives (17<<9|1<<5|13)=0x222D and (11<<11|16<<5|9)=0x5A09.
constexpr uint32_t Dos(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second) {
  return ((year - 1980) << 9 | month << 5 | day) << 16 | (hour << 11 | minute << 5 | second / 2);
}

// Every value whose date falls outside 1980 to 2099, and every non-finite value, gives 0.
TEST(DateTimeToDosDateTimeTest, Table) {
  const struct {
    const char* what;
    double value;
    uint32_t expected;
  } cases[] = {
      {"the archive's example", 729037.469652778, 0x222D5A09},
      {"odd second rounds down", static_cast<double>(DateTimeValue(1997, 1, 13, 11, 16, 19)), 0x222D5A09},
      {"last half millisecond goes to the next day",
       static_cast<double>(DateTimeValue(1997, 1, 13, 23, 59, 59.9996L)), Dos(1997, 1, 14, 0, 0, 0)},
      {"just below the rounding edge", static_cast<double>(DateTimeValue(1997, 1, 13, 23, 59, 59.9994L)),
       Dos(1997, 1, 13, 23, 59, 58)},
      {"first DOS day", static_cast<double>(DateTimeValue(1980, 1, 1)), Dos(1980, 1, 1, 0, 0, 0)},
      {"leap day", static_cast<double>(DateTimeValue(2000, 2, 29, 12, 0, 0)), Dos(2000, 2, 29, 12, 0, 0)},
      {"last day of 2099", static_cast<double>(DateTimeValue(2099, 12, 31, 23, 59, 58)), Dos(2099, 12, 31, 23, 59, 58)},
      {"2100 is out of range", static_cast<double>(DateTimeValue(2100, 1, 1)), 0},
      {"1979 is out of range", static_cast<double>(DateTimeValue(1979, 12, 31, 23, 59, 59)), 0},
      {"day 1", 1.0, 0},
      {"day 0", 0.5, 0},
      {"negative", -5.25, 0},
      {"huge", 1e300, 0},
      {"not a number", std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTimeToDosDateTime(c.value), c.expected) << c.what;
}

// Every day of the DOS range decodes to the calendar's date (checked against
// the standard library's calendar).
TEST(DateTimeToDosDateTimeTest, EveryDayFrom1980To2099) {
  using namespace std::chrono;
  const sys_days first{std::chrono::year{1980} / January / 1};
  const sys_days last{std::chrono::year{2099} / December / 31};
  for (sys_days d = first; d <= last; d += days{1}) {
    const year_month_day ymd{d};
    // A value of 719163 is 1970-01-01 at midnight, so adding the days since that epoch gives the
    // day. The .5 is noon, which matches the 12:00:00 expected. For example, 729037 is 9874 days
    // on, 1997-01-13.
    const double value = 719163.0 + d.time_since_epoch().count() + 0.5;
    const uint32_t expected = Dos(static_cast<unsigned>(static_cast<int>(ymd.year())),
                                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), 12, 0, 0);
    // ASSERT stops at the first wrong day, so one fault does not repeat for 43,000 days.
    ASSERT_EQ(DateTimeToDosDateTime(value), expected) << static_cast<int>(ymd.year()) << "-"
                                                       << static_cast<unsigned>(ymd.month()) << "-"
                                                       << static_cast<unsigned>(ymd.day());
  }
}

}  // namespace
