#include "platform/win16/controls/list_items.h"

#include <algorithm>

#include "platform/runtime/charset.h"

int CompareItemText(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Folded to lower case, so that punctuation such as '_' sorts before letters.
    int ca = static_cast<unsigned char>(AnsiLowerChar(a[i]));
    int cb = static_cast<unsigned char>(AnsiLowerChar(b[i]));
    if (ca != cb) return ca - cb;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int ListItems::Add(const std::string& text, DWORD data) {
  if (!sorted_) return Insert(-1, text, data);
  auto at = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const Item& item) {
    return CompareItemText(t, item.text) < 0;
  });
  auto placed = items_.insert(at, Item{text, data});
  return static_cast<int>(placed - items_.begin());
}

int ListItems::Insert(int index, const std::string& text, DWORD data) {
  if (index == -1) index = Count();
  if (index < 0 || index > Count()) return -1;
  items_.insert(items_.begin() + index, Item{text, data});
  return index;
}

bool ListItems::Delete(int index) {
  if (!Valid(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}
