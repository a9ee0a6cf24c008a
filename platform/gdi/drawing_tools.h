// The objects a DC draws with, looked up from its handles at the time of drawing: a selected
// object that was deleted meanwhile falls back to the default one instead of failing.
#pragma once

#include "gdi/device_context.h"
#include "gdi/objects.h"

namespace gdi {

const PenObject& SelectedPen(const DeviceContext& dc);
const BrushObject& SelectedBrush(const DeviceContext& dc);
const FontObject& SelectedFont(const DeviceContext& dc);
const FontFace& SelectedFace(const DeviceContext& dc);

// The ink that `brush` paints with in `dc`, mixed by the ternary table `rop`. Patterns are
// resolved into `storage`, which must outlive the ink.
Ink BrushInk(const DeviceContext& dc, const BrushObject& brush, std::uint8_t rop, Pattern& storage);
// The ink of a solid colour mixed by the DC's binary raster operation.
Ink PenInk(const DeviceContext& dc, COLORREF color);

}  // namespace gdi
