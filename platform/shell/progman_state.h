// What Program Manager remembers while it runs.
#pragma once

#include "shell/progman_groups.h"
#include "shell/progman_icons.h"
#include "types.h"

namespace shell {

struct ProgmanState {
  HWND window = 0;
  ProgmanGroups groups;
  std::size_t selected = 0;  // the selected item of the active group
  ProgmanIcons icons;        // the installed programs' icons shown while the window lasts
};

ProgmanState& ProgramManager();

}  // namespace shell
