/*
 * Paints an icon pixel by pixel on a device context, skipping transparent pixels; an unknown icon
 * handle or a zero device context draws nothing and gives FALSE.
 */
#include "gdi/gdi.h"
#include "user/resources.h"
#include "user/resources_icons.h"

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  const resources::IconImage* image = resources::IconPixels(icon);
  if (image == nullptr || dc == 0) return FALSE;
  for (int row = 0; row < image->height; ++row) {
    for (int column = 0; column < image->width; ++column) {
      const auto& pixel = image->pixels[static_cast<std::size_t>(row) * image->width + column];
      if (pixel) SetPixel(dc, x + column, y + row, *pixel);
    }
  }
  return TRUE;
}
