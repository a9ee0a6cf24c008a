/*
 * Collects the changed area of each top-level window and passes its bounds to the backend, either
 * for all windows together or early for a window's first frame. Both ways end in Present, which
 * also ends the wait for a first frame.
 */
#include "user/presenter.h"

#include <map>
#include <set>

#include "user/geometry.h"
#include "user/user_backend.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

struct Presenter {
  std::map<HWND, gdi::Region> dirty;
  std::set<HWND> awaitingFirstFrame;
};

Presenter& State() { return User().presenter.Get<Presenter>(); }

void Present(HWND handle, const gdi::Region& area) {
  State().awaitingFirstFrame.erase(handle);
  const Window* window = Find(handle);
  // A window destroyed or hidden since it was marked is passed over and its area dropped.
  if (window == nullptr || window->surface == nullptr || !window->Visible()) return;
  Backend().Present(static_cast<host::HostWindowId>(handle), *window->surface, area.Bounds());
}

}  // namespace

void MarkDirty(HWND topLevel, const gdi::Region& surfaceArea) {
  if (surfaceArea.IsEmpty()) return;
  State().dirty[topLevel].Add(surfaceArea.Bounds());
}

void MarkDirty(HWND topLevel, const RECT& surfaceRect) { MarkDirty(topLevel, gdi::Region(surfaceRect)); }

void PresentPending() {
  // Taken out first, so that marks made while presenting go into a fresh map for the next round.
  auto pending = std::move(State().dirty);
  State().dirty.clear();
  for (const auto& [handle, area] : pending) Present(handle, area);
}

void ForgetDirty(HWND topLevel) {
  State().dirty.erase(topLevel);
  State().awaitingFirstFrame.erase(topLevel);
}

void AwaitFirstFrame(HWND topLevel) { State().awaitingFirstFrame.insert(topLevel); }

void PresentIfFirstFrame(HWND topLevel) {
  Presenter& state = State();
  if (!state.awaitingFirstFrame.contains(topLevel)) return;
  const auto painted = state.dirty.find(topLevel);
  // With nothing painted yet the window keeps waiting for its first frame.
  if (painted == state.dirty.end()) return;
  const gdi::Region area = std::move(painted->second);
  state.dirty.erase(painted);
  Present(topLevel, area);
}

}  // namespace user
