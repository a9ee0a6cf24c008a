/*
 * Hands out device contexts that draw on a top-level window's surface, clipped to what the given
 * window may draw. Opening one records its visible area, in surface coordinates, under the DC's
 * handle. Closing it looks that area up, marks it dirty and forgets it, so drawing is marked only
 * once the DC is closed. Where there is no surface, the DC goes to a one-pixel scratch surface and
 * is not recorded, so closing it marks nothing.
 */
#include "user/device_contexts.h"

#include <unordered_map>

#include "gdi/surface_dc.h"
#include "user/geometry.h"
#include "user/presenter.h"
#include "user/user_state.h"

namespace user {
namespace {

struct OpenDC {
  HWND topLevel = 0;
  gdi::Region visible;  // surface coordinates
};

struct DeviceContexts {
  std::unordered_map<HDC, OpenDC> open;
  // GetDC(0) measures text more often than it draws: a DC that draws nowhere.
  host::Surface screenScratch{1, 1};
};

DeviceContexts& TheDeviceContexts() { return User().deviceContexts.Get<DeviceContexts>(); }
std::unordered_map<HDC, OpenDC>& OpenDCs() { return TheDeviceContexts().open; }
host::Surface& ScreenScratchSurface() { return TheDeviceContexts().screenScratch; }

}  // namespace

HDC OpenWindowDC(const Window& window, bool clientOnly, const gdi::Region* paintArea) {
  Window* topLevel = TopLevelOf(window.handle);
  if (topLevel == nullptr || topLevel->surface == nullptr) {
    return gdi::OpenSurfaceDC(ScreenScratchSurface(), POINT{}, {}, window.handle);
  }
  gdi::Region visible = VisibleArea(window, clientOnly);
  const RECT origin = clientOnly ? ClientRectInSurface(window) : WindowRectInSurface(window);
  // The paint area is shifted from client to surface coordinates before the two regions meet. With
  // the client origin at (4, 40), a paint area from (0, 0) to (10, 10) becomes (4, 40) to (14,
  // 50).
  if (paintArea != nullptr) {
    gdi::Region limit = *paintArea;
    const POINT client = ClientOriginInSurface(window);
    limit.Offset(client.x, client.y);
    visible.Intersect(limit);
  }
  const HDC dc = gdi::OpenSurfaceDC(*topLevel->surface, POINT{origin.left, origin.top}, visible.Rects(),
                                    window.handle);
  // The region is moved away only here, after its rectangles have gone to the new DC.
  OpenDCs()[dc] = OpenDC{topLevel->handle, std::move(visible)};
  return dc;
}

void CloseWindowDC(HDC dc) {
  auto& dcs = OpenDCs();
  if (const auto found = dcs.find(dc); found != dcs.end()) {
    MarkDirty(found->second.topLevel, found->second.visible);
    dcs.erase(found);
  }
  gdi::CloseSurfaceDC(dc);
}

}  // namespace user

using namespace user;

HDC GetDC(HWND window) {
  const Window* found = window == 0 ? &Desktop() : Find(window);
  return found == nullptr ? 0 : OpenWindowDC(*found, true);
}

HDC GetWindowDC(HWND window) {
  const Window* found = window == 0 ? &Desktop() : Find(window);
  return found == nullptr ? 0 : OpenWindowDC(*found, false);
}

int ReleaseDC(HWND, HDC dc) {
  CloseWindowDC(dc);
  return 1;
}
