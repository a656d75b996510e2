#pragma once
// Tests of message order compare whole sequences of these steps, so that a
// message that is missing, extra or out of place shows as such.
#include <ostream>
#include <vector>

// Who got or sent the message (a window handle or a control id) and what it
// was (a message number or a notification code).
struct Step {
  int who;
  unsigned what;
  bool operator==(const Step&) const = default;
};
using Steps = std::vector<Step>;

inline void PrintTo(const Step& s, std::ostream* os) {
  *os << "{" << s.who << ", 0x" << std::hex << s.what << std::dec << "}";
}
