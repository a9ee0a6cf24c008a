// The pixels of loaded icons, for the modules that draw them.
#pragma once

#include <optional>
#include <vector>

#include "types.h"

namespace resources {

struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::optional<COLORREF>> pixels;  // rows top to bottom; nullopt: transparent
};

// Null for a handle that is no icon.
const IconImage* IconPixels(HICON icon);

}  // namespace resources
