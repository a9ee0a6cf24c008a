// The state of every window of one control class, keyed by its handle.
//
// A control's window procedure hands each message to `Dispatch`, which looks the state up once
// and passes it to the control's handlers. The handler keeps the shared pointer for as long as
// it runs, so that a parent destroying the control while handling one of its notifications
// cannot free the state under the handler's feet.
#pragma once

#include <memory>
#include <unordered_map>

#include "types.h"
#include "user/user.h"

namespace controls {

template <typename State>
class InstanceTable {
 public:
  using Handler = LRESULT (*)(HWND window, State& state, UINT message, WPARAM wParam, LPARAM lParam);

  // The state is made at WM_NCCREATE and dropped at WM_NCDESTROY; a message outside that life
  // gets the default processing.
  LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Handler handler) {
    if (message == WM_NCCREATE) states_[window] = std::make_shared<State>();
    const std::shared_ptr<State> state = Find(window);
    if (!state) return DefWindowProc(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) states_.erase(window);
    return handler(window, *state, message, wParam, lParam);
  }

  // For what reaches a control other than through its window procedure (a combo box asking
  // its list, the scroll bar functions).
  std::shared_ptr<State> Find(HWND window) const {
    const auto found = states_.find(window);
    return found == states_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<HWND, std::shared_ptr<State>> states_;
};

}  // namespace controls
