// Objects of the resources module named by 16-bit handles.
#pragma once

#include <optional>
#include <vector>

#include "types.h"

namespace resources {

// One table per kind of object. Each kind has its own range of values, so that a handle of
// another kind (or a stale one) is refused rather than taken for an object of this kind.
template <class Object, class Handle>
class HandleTable {
 public:
  HandleTable(WORD first, WORD last) : first_(first), last_(last) {}

  // 0 when the range is full.
  Handle Add(Object object) {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
      if (!slots_[index]) {
        slots_[index] = std::move(object);
        return HandleOf(index);
      }
    }
    if (slots_.size() > static_cast<std::size_t>(last_ - first_)) return nullptr;
    slots_.push_back(std::move(object));
    return HandleOf(slots_.size() - 1);
  }

  Object* Find(Handle handle) {
    const auto value = static_cast<WORD>(handle);
    if (value < first_ || value > last_) return nullptr;
    const std::size_t index = value - first_;
    return index < slots_.size() && slots_[index] ? &*slots_[index] : nullptr;
  }

  bool Remove(Handle handle) {
    if (Find(handle) == nullptr) return false;
    slots_[static_cast<WORD>(handle) - first_].reset();
    return true;
  }

 private:
  Handle HandleOf(std::size_t index) const { return Handle(first_ + index); }

  WORD first_;
  WORD last_;
  std::vector<std::optional<Object>> slots_;
};

}  // namespace resources
