// The one FreeType library of the running platform, opened on first use.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdi {

FT_Library FreeTypeLibrary();

}  // namespace gdi
