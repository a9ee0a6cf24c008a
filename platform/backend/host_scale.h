// The platform's pixels and points on a host enlarged by an integer factor: each platform pixel
// is a factor x factor block of host pixels, copied without blending, and host points are
// divided back, rounding towards the block's top-left corner.
#pragma once

#include <algorithm>

#include "backend/backend.h"
#include "backend/surface.h"
#include "types.h"

namespace host {

// The largest host window, a side, in host pixels, whatever a program asks for.
inline constexpr int kMaxHostWindowSide = 8192;

struct HostScale {
  int factor = 1;

  int ToHost(int platform) const { return platform * factor; }
  // Floors, so that a point left of or above a window stays outside it.
  int FromHost(int hostValue) const { return hostValue >= 0 ? hostValue / factor : -((-hostValue + factor - 1) / factor); }
  // Rounds up, so that every host pixel of a window shows some pixel of the platform's.
  int SizeFromHost(int hostSize) const { return (std::max(hostSize, 0) + factor - 1) / factor; }
  RECT ToHost(const RECT& rect) const {
    return {ToHost(rect.left), ToHost(rect.top), ToHost(rect.right), ToHost(rect.bottom)};
  }
  // An event of the host with its points and sizes in the platform's pixels.
  Event FromHost(Event event) const {
    event.x = FromHost(event.x);
    event.y = FromHost(event.y);
    event.width = SizeFromHost(event.width);
    event.height = SizeFromHost(event.height);
    return event;
  }
  // A host window's side for a window side of the platform's: at least 1 (no host window is
  // empty), and never more than the platform's surfaces hold or kMaxHostWindowSide.
  int HostSide(int platformSide) const {
    return std::clamp(ToHost(std::min(platformSide, kMaxSurfaceSide)), 1, kMaxHostWindowSide);
  }
};

// Host pixels [`left`, `right`) of one row of the platform's pixels enlarged `factor` times:
// `out[i]` becomes `row[(left + i) / factor]`.
void EnlargeRow(const Pixel* row, int factor, int left, int right, Pixel* out);
// The whole of `source` enlarged `factor` times.
Surface Enlarged(const Surface& source, int factor);

}  // namespace host
