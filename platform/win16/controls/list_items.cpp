/*
 * Add and Insert both refuse a full list before touching the vector. Sorted lists find their slot
 * by binary search with the case-blind ANSI comparison, so items_ keeps its order only while
 * entries arrive through Add.
 */
#include "platform/win16/controls/list_items.h"

#include <algorithm>

#include "platform/runtime/ansi_collation.h"

int ListItems::Add(const std::string& text, DWORD data) {
  if (!sorted_) return Insert(-1, text, data);
  if (Count() >= kMaxCount) return kNoRoom;
  // upper_bound places the text after every equal one: adding "b" to {"A", "B", "c"} lands at
  // index 2, after "B".
  auto at = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const Item& item) {
    return CompareAnsiIgnoringCase(t, item.text) < 0;
  });
  auto placed = items_.insert(at, Item{text, data});
  return static_cast<int>(placed - items_.begin());
}

int ListItems::Insert(int index, const std::string& text, DWORD data) {
  if (index == -1) index = Count();
  if (index < 0 || index > Count()) return -1;
  if (Count() >= kMaxCount) return kNoRoom;
  items_.insert(items_.begin() + index, Item{text, data});
  return index;
}

bool ListItems::Delete(int index) {
  if (!Valid(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}
