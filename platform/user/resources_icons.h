// The pixels of loaded icons, for the modules that draw them.
#pragma once

#include <optional>
#include <vector>

#include "backend/backend.h"
#include "types.h"

namespace resources {

struct Icon;

struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::optional<COLORREF>> pixels;  // rows top to bottom; nullopt: transparent
};

// The pixels of a declared icon.
IconImage DeclaredIconImage(const Icon& icon);
// Null for a handle that is no icon.
const IconImage* IconPixels(HICON icon);
// The icon's pixels as the host takes them.
host::HostIcon HostIconOf(const IconImage& image);
// The icon as the host shows it for a window; nullopt for a handle that is no icon.
std::optional<host::HostIcon> HostIconOf(HICON icon);
// The system cursor id (32512 for IDC_ARROW, ...) of a cursor handle; 0 for none, and the
// arrow's for a handle that is no cursor.
WORD SystemCursorId(HCURSOR cursor);

}  // namespace resources
