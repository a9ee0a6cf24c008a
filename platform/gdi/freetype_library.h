// The one FreeType library instance of the process, opened on first use.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdi {

FT_Library FreeTypeLibrary();

}  // namespace gdi
