#pragma once
// The items of a list box (and of the list inside a combo box): texts with a
// 32-bit value each, kept in insertion order or sorted in the window system's
// collation (platform/runtime/ansi_collation.h).
#include <string>
#include <vector>

#include "platform/win16/types.h"

class ListItems {
 public:
  // Indices travel as signed 16-bit words: no list holds more items than
  // they reach, or its later items could be neither selected nor read.
  static constexpr int kMaxCount = 32'767;
  static constexpr int kNoRoom = -2;

  explicit ListItems(bool sorted) : sorted_(sorted) {}

  // Sorted lists place the text after every item that compares equal; unsorted
  // ones append. Returns the new item's index, or kNoRoom when the list is full.
  int Add(const std::string& text, DWORD data);
  // index -1 appends. Returns the index, -1 when index is out of range, or
  // kNoRoom when the list is full.
  int Insert(int index, const std::string& text, DWORD data);
  bool Delete(int index);
  void Clear() { items_.clear(); }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const std::string& Text(int index) const { return items_[static_cast<size_t>(index)].text; }
  DWORD Data(int index) const { return items_[static_cast<size_t>(index)].data; }
  void SetData(int index, DWORD data) { items_[static_cast<size_t>(index)].data = data; }

 private:
  struct Item {
    std::string text;
    DWORD data = 0;
  };
  bool sorted_;
  std::vector<Item> items_;
};
