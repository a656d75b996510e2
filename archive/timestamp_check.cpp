#include "archive/timestamp_check.h"

#include <cmath>

#include "platform/runtime/exceptions.h"
#include "platform/runtime/float_text.h"

namespace {
// Day 1 is 1 January of the year 1; 9999 Gregorian years hold 3,652,059 days.
constexpr double kFirstDayOfYear10000 = 3'652'060.0;
}  // namespace

bool IsStorableTimestamp(double timestamp) {
  if (!std::isfinite(timestamp) || timestamp >= kFirstDayOfYear10000) return false;
  try {
    StrToFloat(FloatToStr(timestamp).view());
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}
