#pragma once
// A timestamp from the archive must survive its trip through the entry line:
// its float text has to convert back, and the date must lie before the year
// 10000, beyond which no calendar routine of the runtime goes. Day counts of
// 0 or less mean "no date" and stay valid.
bool IsStorableTimestamp(double timestamp);
