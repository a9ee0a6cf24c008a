// Path routines of the setup engine. Paths use '\' or '/' as separators; a drive prefix is any
// character followed by ':'.
#pragma once

#include "win16.h"

// A path of the copy engine: 65 characters and the NUL.
inline constexpr UINT PATH_SIZE = 66;

// Joins `part` to `base`: the part's drive prefix and leading ./ or .\ pairs are dropped; a
// part that is then empty or a single '.' leaves the base alone; otherwise '\' goes between
// unless the base ends with '/', '\' or ':', or is empty (a bare name stays relative). The
// result is cut to what `baseSize` holds.
void AppendPath(LPSTR base, LPCSTR part, UINT baseSize = PATH_SIZE);
// The text after the last '/', '\' or ':'; the whole path when there is none.
LPSTR FileNamePart(LPCSTR path);
// Cuts the path where its file name begins, and the separator before it too unless that
// separator is the root's: A:\DIR\F.EXE gives A:\DIR, A:\F.EXE gives A:\, F.EXE gives "".
LPSTR CutToDirectory(LPSTR path);
