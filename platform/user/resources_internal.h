// Objects of the resources module named by 16-bit handles.
#pragma once

#include <optional>
#include <vector>

#include "types.h"

namespace resources {

// One table per kind of object. Each kind has its own range of values, so that a handle of
// another kind (or a stale one) is refused rather than taken for an object of this kind.
template <class Object>
class HandleTable {
 public:
  HandleTable(HANDLE first, HANDLE last) : first_(first), last_(last) {}

  // 0 when the range is full.
  HANDLE Add(Object object) {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
      if (!slots_[index]) {
        slots_[index] = std::move(object);
        return Handle(index);
      }
    }
    if (slots_.size() > static_cast<std::size_t>(last_ - first_)) return 0;
    slots_.push_back(std::move(object));
    return Handle(slots_.size() - 1);
  }

  Object* Find(HANDLE handle) {
    if (handle < first_ || handle > last_) return nullptr;
    const std::size_t index = handle - first_;
    return index < slots_.size() && slots_[index] ? &*slots_[index] : nullptr;
  }

  bool Remove(HANDLE handle) {
    if (Find(handle) == nullptr) return false;
    slots_[handle - first_].reset();
    return true;
  }

 private:
  HANDLE Handle(std::size_t index) const { return static_cast<HANDLE>(first_ + index); }

  HANDLE first_;
  HANDLE last_;
  std::vector<std::optional<Object>> slots_;
};

}  // namespace resources
