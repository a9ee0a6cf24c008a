// GDI draws on the backend's surfaces and names their pixels as its own.
#pragma once

#include "backend/surface.h"

namespace gdi {

using host::Pixel;
using host::PixelFromColor;
using host::Surface;

}  // namespace gdi
