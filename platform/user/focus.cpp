// Activation sends, in this order: WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE) to the
// window losing it; WM_ACTIVATEAPP(TRUE) to every top-level window when the program had no
// active window before; WM_NCACTIVATE(TRUE) and WM_ACTIVATE to the new one, whose default
// processing gives it the focus (WM_KILLFOCUS to the old focus, then WM_SETFOCUS).
#include "user/focus.h"

#include "user/user_backend.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

struct FocusState {
  HWND focus = 0;
  HWND active = 0;
  HWND capture = 0;
};

FocusState& State() { return User().focus.Get<FocusState>(); }

bool Within(HWND window, HWND root) {
  for (const Window* w = Find(window); w != nullptr; w = Find(w->parent)) {
    if (w->handle == root) return true;
  }
  return false;
}

std::vector<HWND> TopLevelWindows() { return Desktop().children; }

// Where activation goes when the active window leaves: its owner if it can take it, otherwise
// the topmost other visible and enabled top-level window.
HWND NextToActivate(HWND leaving) {
  const Window* window = Find(leaving);
  if (window != nullptr) {
    const Window* owner = Find(window->owner);
    if (owner != nullptr && owner->Visible() && owner->Enabled() && !owner->destroying) return owner->handle;
  }
  for (HWND candidate : TopLevelWindows()) {
    const Window* other = Find(candidate);
    if (candidate == leaving || other == nullptr || other->destroying || Within(candidate, leaving)) continue;
    if (other->Visible() && other->Enabled() && !(other->style & WS_CHILD)) return candidate;
  }
  return 0;
}

void Deactivate(HWND old, HWND next) {
  Send(old, WM_NCACTIVATE, FALSE, 0);
  Send(old, WM_ACTIVATE, WA_INACTIVE, MAKELONG(next, IsIconic(old) ? 1 : 0));
}

}  // namespace

void Activate(HWND topLevel, UINT how) {
  FocusState& state = State();
  Window* window = Find(topLevel);
  if (window == nullptr || !IsTopLevel(*window) || topLevel == state.active) return;
  const HWND old = state.active;
  state.active = topLevel;
  if (old != 0 && Find(old) != nullptr) Deactivate(old, topLevel);
  if (old == 0) {
    for (HWND each : TopLevelWindows()) Send(each, WM_ACTIVATEAPP, TRUE, 0);
  }
  if (state.active != topLevel || Find(topLevel) == nullptr) return;  // a handler moved it on
  if (window = Find(topLevel); window->surface != nullptr && window->Visible()) {
    Backend().RaiseWindow(static_cast<host::HostWindowId>(topLevel));
  }
  RaiseTopLevel(*window);
  Send(topLevel, WM_NCACTIVATE, TRUE, 0);
  Send(topLevel, WM_ACTIVATE, how, MAKELONG(old, IsIconic(topLevel) ? 1 : 0));
}

void MoveAwayFrom(HWND window) {
  FocusState& state = State();
  if (state.capture != 0 && Within(state.capture, window)) ReleaseCapture();
  if (state.active != 0 && Within(state.active, window)) {
    const HWND next = NextToActivate(state.active);
    if (next != 0) {
      Activate(next, WA_ACTIVE);
    } else {
      const HWND old = state.active;
      state.active = 0;
      Deactivate(old, 0);
      for (HWND each : TopLevelWindows()) Send(each, WM_ACTIVATEAPP, FALSE, 0);
    }
  }
  if (state.focus != 0 && Within(state.focus, window)) SetFocus(0);
}

HWND ModalWindowOver(HWND window) {
  for (HWND handle : Desktop().children) {
    const Window* popup = Find(handle);
    if (popup != nullptr && popup->owner == window && popup->Visible() && popup->Enabled()) return handle;
  }
  const Window* active = Find(State().active);
  return active != nullptr && active->handle != window && active->Visible() && active->Enabled() ? active->handle
                                                                                                 : HWND{};
}

}  // namespace user

using namespace user;

namespace {

// A disabled window takes no keyboard input, and neither does anything inside one: the focus
// cannot go there (so that a window repainted behind a modal dialog, whose program sets the
// focus on its own field after a paint, cannot take the keys from the dialog).
bool TakesInput(const Window& window) {
  for (const Window* each = &window; each != nullptr; each = IsTopLevel(*each) ? nullptr : Find(each->parent)) {
    if (!each->Enabled()) return false;
  }
  return true;
}

}  // namespace

HWND SetFocus(HWND window) {
  FocusState& state = State();
  const HWND old = state.focus;
  if (window != 0) {
    const Window* target = Find(window);
    if (target == nullptr || target->destroying || !TakesInput(*target)) return 0;
    if (window == old) return old;
    // Focus inside an inactive top-level window activates it first.
    const Window* topLevel = TopLevelOf(window);
    if (topLevel != nullptr && topLevel->handle != state.active) Activate(topLevel->handle, WA_ACTIVE);
    if (Find(window) == nullptr) return 0;
  } else if (old == 0) {
    return 0;
  }
  const HWND previous = state.focus;
  if (previous == window) return old;
  if (previous != 0) Send(previous, WM_KILLFOCUS, static_cast<WPARAM>(window), 0);
  // A WM_KILLFOCUS handler may have moved the focus itself, or destroyed the target.
  if (state.focus != previous || (window != 0 && Find(window) == nullptr)) return old;
  state.focus = window;
  if (window != 0) Send(window, WM_SETFOCUS, static_cast<WPARAM>(previous), 0);
  return old;
}

HWND GetFocus() { return Find(State().focus) != nullptr ? State().focus : 0; }

HWND SetActiveWindow(HWND window) {
  const HWND previous = State().active;
  const Window* topLevel = TopLevelOf(window);
  if (topLevel == nullptr || !topLevel->Visible() || !topLevel->Enabled()) return previous;
  Activate(topLevel->handle, WA_ACTIVE);
  return previous;
}

HWND GetActiveWindow() { return Find(State().active) != nullptr ? State().active : 0; }

HWND SetCapture(HWND window) {
  const HWND previous = State().capture;
  if (Find(window) != nullptr) State().capture = window;
  return previous;
}

void ReleaseCapture() { State().capture = 0; }

HWND GetCapture() { return Find(State().capture) != nullptr ? State().capture : 0; }
