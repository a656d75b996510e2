// Moving among a dialog's controls: the tab order (controls with WS_TABSTOP)
// and the groups that WS_GROUP starts, both in template order.
#include <cstddef>
#include <vector>

#include "platform/win16/dialogs/dialog_internals.h"

namespace {

std::vector<HWND> Controls(HWND hdlg) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(hdlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    controls.push_back(child);
  return controls;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

int IndexOf(const std::vector<HWND>& controls, HWND hwnd) {
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i] == hwnd) return static_cast<int>(i);
  return -1;
}

// Steps through [begin, end) cyclically from `from`, returning the first
// control `accept` takes, or `from`'s control when there is none.
template <typename Accept>
HWND StepCyclic(const std::vector<HWND>& controls, int begin, int end, int from, bool previous, Accept accept) {
  int count = end - begin;
  for (int step = 1; step <= count; ++step) {
    int offset = previous ? from - begin - step : from - begin + step;
    int index = begin + ((offset % count) + count) % count;
    if (accept(controls[static_cast<size_t>(index)])) return controls[static_cast<size_t>(index)];
  }
  return from >= 0 && from < static_cast<int>(controls.size()) ? controls[static_cast<size_t>(from)] : 0;
}

}  // namespace

HWND GetNextDlgTabItem(HWND hdlg, HWND ctl, BOOL previous) {
  std::vector<HWND> controls = Controls(hdlg);
  if (controls.empty()) return 0;
  int n = static_cast<int>(controls.size());
  int from = IndexOf(controls, ctl);
  if (from < 0) from = previous ? n : -1;  // start before the first or after the last
  return StepCyclic(controls, 0, n, from, previous != 0,
                    [](HWND c) { return (StyleOf(c) & WS_TABSTOP) && CanTakeFocus(c); });
}

HWND NextTabStop(HWND hdlg, HWND from, bool previous) {
  HWND next = from;
  for (int guard = 0; guard < 1000; ++guard) {
    HWND candidate = GetNextDlgTabItem(hdlg, next, previous);
    if (!candidate || candidate == next) return candidate;
    next = candidate;
    if (!(DialogCodeOf(next, nullptr) & DLGC_STATIC)) return next;
  }
  return 0;
}

HWND GetNextDlgGroupItem(HWND hdlg, HWND ctl, BOOL previous) {
  std::vector<HWND> controls = Controls(hdlg);
  int at = IndexOf(controls, ctl);
  if (at < 0) return 0;
  int begin = at;
  while (begin > 0 && !(StyleOf(controls[static_cast<size_t>(begin)]) & WS_GROUP)) --begin;
  int end = at + 1;
  while (end < static_cast<int>(controls.size()) && !(StyleOf(controls[static_cast<size_t>(end)]) & WS_GROUP)) ++end;
  return StepCyclic(controls, begin, end, at, previous != 0, CanTakeFocus);
}
