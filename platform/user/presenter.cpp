#include "user/presenter.h"

#include <map>

#include "user/geometry.h"
#include "user/user_backend.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

using DirtyAreas = std::map<HWND, gdi::Region>;

DirtyAreas& Dirty() { return User().presenter.Get<DirtyAreas>(); }

}  // namespace

void MarkDirty(HWND topLevel, const gdi::Region& surfaceArea) {
  if (surfaceArea.IsEmpty()) return;
  Dirty()[topLevel].Add(surfaceArea.Bounds());
}

void MarkDirty(HWND topLevel, const RECT& surfaceRect) { MarkDirty(topLevel, gdi::Region(surfaceRect)); }

void PresentPending() {
  auto pending = std::move(Dirty());
  Dirty().clear();
  for (const auto& [handle, area] : pending) {
    const Window* window = Find(handle);
    if (window == nullptr || window->surface == nullptr || !window->Visible()) continue;
    Backend().Present(static_cast<host::HostWindowId>(handle), *window->surface, area.Bounds());
  }
}

void ForgetDirty(HWND topLevel) { Dirty().erase(topLevel); }

}  // namespace user
