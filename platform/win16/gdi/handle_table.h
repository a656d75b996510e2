#pragma once
// A table of objects addressed by 16-bit handles. Handle 0 is never issued, so
// it can mean "none"; freed slots are reused. Entries live on the heap so that
// a pointer to one stays valid while others are added.
#include <cstdint>
#include <memory>
#include <vector>

namespace win16::gdi {

template <typename T>
class HandleTable {
 public:
  // Returns 0 when every 16-bit handle is in use.
  uint16_t Add(std::unique_ptr<T> entry) {
    for (size_t i = next_free_; i < slots_.size(); ++i) {
      if (!slots_[i]) {
        slots_[i] = std::move(entry);
        next_free_ = i + 1;
        return static_cast<uint16_t>(i);
      }
    }
    if (slots_.size() > 0xFFFF) return 0;
    slots_.push_back(std::move(entry));
    next_free_ = slots_.size();
    return static_cast<uint16_t>(slots_.size() - 1);
  }

  T* Find(uint16_t handle) const {
    return handle != 0 && handle < slots_.size() ? slots_[handle].get() : nullptr;
  }

  void Remove(uint16_t handle) {
    if (handle == 0 || handle >= slots_.size()) return;
    slots_[handle].reset();
    if (handle < next_free_) next_free_ = handle;
  }

  template <typename F>
  void ForEach(F&& visit) const {
    for (const auto& slot : slots_)
      if (slot) visit(*slot);
  }

 private:
  std::vector<std::unique_ptr<T>> slots_ = std::vector<std::unique_ptr<T>>(1);  // slot 0 unused
  size_t next_free_ = 1;
};

}  // namespace win16::gdi
