// The system colours and one solid brush of each, made on first use and remade when a colour
// changes (WM_CTLCOLOR answers, class backgrounds given as COLOR_* + 1, the frame painter).
#pragma once

#include "types.h"

namespace user {

HBRUSH SystemColorBrush(int index);
// A class background: a brush, or a COLOR_* index + 1 standing for that colour's brush.
HBRUSH ResolveBackgroundBrush(HBRUSH background);

}  // namespace user
