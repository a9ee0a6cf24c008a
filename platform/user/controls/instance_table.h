// The state of every window of one control class, keyed by its handle.
//
// A handler keeps the shared pointer it looked up for as long as it runs, so that a parent
// destroying the control while handling one of its notifications cannot free the state under
// the handler's feet.
#pragma once

#include <memory>
#include <unordered_map>

#include "types.h"

namespace controls {

template <typename State>
class InstanceTable {
 public:
  std::shared_ptr<State> Create(HWND window) {
    auto state = std::make_shared<State>();
    states_[window] = state;
    return state;
  }
  std::shared_ptr<State> Find(HWND window) const {
    const auto found = states_.find(window);
    return found == states_.end() ? nullptr : found->second;
  }
  void Destroy(HWND window) { states_.erase(window); }

 private:
  std::unordered_map<HWND, std::shared_ptr<State>> states_;
};

}  // namespace controls
