// The common dialogs: Open, Save As, Print, and GetFileTitle.
#pragma once

#include "types.h"

// The file name with its extension, without the directory, of `path`. Returns 0 when it was
// written, a negative value when the path is not a valid file name, and otherwise the size the
// buffer needs (the NUL included); nothing is written past `size`.
int GetFileTitle(LPCSTR path, LPSTR title, UINT size);
