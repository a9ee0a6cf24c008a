// The sizes of a compressed bitmap font file (PCF, gzipped), read from the properties and the
// accelerators at the head of the file, so that choosing among a family's sizes inflates a
// kilobyte of each file instead of each whole file.
#pragma once

#include <optional>
#include <string>

namespace gdi {

struct PcfSizes {
  int emHeight = 0;    // pixels to the em: PIXEL_SIZE, or POINT_SIZE at RESOLUTION_Y
  int cellHeight = 0;  // the font's ascent plus its descent
};

// Nullopt when the file is not a PCF file whose head holds both, as FreeType would read them.
std::optional<PcfSizes> ReadPcfSizes(const std::string& path);

}  // namespace gdi
