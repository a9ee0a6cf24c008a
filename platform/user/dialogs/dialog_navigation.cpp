// The orders the dialog keyboard walks: tab stops through the whole dialog, and the controls
// of one group (from a WS_GROUP control up to the next one) for the arrow keys.
#include <algorithm>
#include <vector>

#include "user/dialogs/dialogs.h"
#include "user/user.h"

namespace {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

// Its own style decides, so that the order is the same before the dialog shows.
bool CanTakeFocus(HWND control) { return (StyleOf(control) & WS_VISIBLE) != 0 && IsWindowEnabled(control); }

std::vector<HWND> ControlsOf(HWND dialog) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    controls.push_back(child);
  }
  return controls;
}

// The first control after (or before) `from` in `order`, going round, that `accepts`; `from`
// itself comes last. 0 when none does.
template <class Accepts>
HWND NextRound(const std::vector<HWND>& order, HWND from, bool previous, Accepts accepts) {
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  if (count == 0) return 0;
  const auto found = std::ranges::find(order, from);
  std::ptrdiff_t at = found != order.end() ? found - order.begin() : (previous ? 0 : count - 1);
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    at = (at + (previous ? count - 1 : 1)) % count;
    if (accepts(order[static_cast<std::size_t>(at)])) return order[static_cast<std::size_t>(at)];
  }
  return 0;
}

// The controls of the group holding `control`, in order.
std::vector<HWND> GroupOf(const std::vector<HWND>& controls, HWND control) {
  const auto at = std::ranges::find(controls, control);
  if (at == controls.end()) return {};
  auto first = at;
  while (first != controls.begin() && (StyleOf(*first) & WS_GROUP) == 0) --first;
  auto last = at + 1;
  while (last != controls.end() && (StyleOf(*last) & WS_GROUP) == 0) ++last;
  return std::vector<HWND>(first, last);
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return 0;
  return NextRound(ControlsOf(dialog), control, previous != FALSE,
                   [](HWND each) { return (StyleOf(each) & WS_TABSTOP) != 0 && CanTakeFocus(each); });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog) || GetParent(control) != dialog) return 0;
  const std::vector<HWND> group = GroupOf(ControlsOf(dialog), control);
  const HWND next = NextRound(group, control, previous != FALSE, CanTakeFocus);
  return next != 0 ? next : control;
}
