// Parents, owners, siblings and control ids.
#include <algorithm>

#include "platform/win16/user.h"
#include "platform/win16/user/window_store.h"

HWND GetParent(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  // A child reports its parent and a top-level window its owner; an unknown handle gives 0.
  return w->parent ? w->parent : w->owner;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  return w ? w->id : 0;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  // IsDescendantOf counts a window as its own descendant, so the equality test excludes `hwnd`
  // itself; descendants at any depth count.
  return hwnd != parent && IsDescendantOf(hwnd, parent) ? TRUE : FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  // The front of `children` is the topmost child.
  if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  const std::vector<HWND>& list = SiblingList(*w);
  auto it = std::find(list.begin(), list.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    // The last sibling has no next and returns 0, and the first has no previous.
    case GW_HWNDNEXT: return it + 1 < list.end() ? *(it + 1) : 0;
    case GW_HWNDPREV: return it != list.begin() ? *(it - 1) : 0;
    default: return 0;
  }
}
