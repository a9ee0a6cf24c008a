// A table of objects named by 16-bit handles.
#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "types.h"

namespace kernel {

// Handle values are issued in rising order and not reused until the 16-bit space comes round,
// so a stale handle finds nothing rather than a newer object. 0 is never issued.
template <typename Object>
class HandleTable {
 public:
  std::optional<HANDLE> Add(Object object) {
    if (objects_.size() >= kCapacity) return std::nullopt;
    while (next_ == 0 || objects_.contains(HANDLE{next_})) ++next_;
    const HANDLE handle{next_++};
    objects_.emplace(handle, std::move(object));
    return handle;
  }

  Object* Find(HANDLE handle) {
    const auto found = objects_.find(handle);
    return found == objects_.end() ? nullptr : &found->second;
  }

  void Remove(HANDLE handle) { objects_.erase(handle); }

  template <typename Predicate>
  std::optional<HANDLE> FindHandle(Predicate matches) const {
    for (const auto& [handle, object] : objects_) {
      if (matches(object)) return handle;
    }
    return std::nullopt;
  }

 private:
  static constexpr std::size_t kCapacity = 0xFFFF;
  std::unordered_map<HANDLE, Object> objects_;
  WORD next_ = 1;
};

}  // namespace kernel
